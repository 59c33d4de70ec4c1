// Which of the compiled vector units the processor offers, for the dispatch of the row
// kernels. Highway leaves these to its shared library, whose start-up code spins for
// milliseconds timing its clock in every process that loads it; the program's start-up
// is worth more than that, so it answers them itself.
#include <hwy/targets.h>

#include <atomic>

#if HWY_ARCH_ARM_A64 && defined(__linux__)
#include <sys/auxv.h>
#endif

namespace hwy {

namespace {

std::atomic<int64_t> offeredForTest{0};

// The vector units the processor and its operating system support, each with every
// instruction set extension its code may use.
int64_t detectedTargets() {
    int64_t targets = HWY_ENABLED_BASELINE | HWY_SCALAR;
#if HWY_ARCH_X86
    __builtin_cpu_init();
    const bool ssse3 = __builtin_cpu_supports("ssse3");
    const bool sse4 = ssse3 && __builtin_cpu_supports("sse4.1") &&
                      __builtin_cpu_supports("sse4.2") && __builtin_cpu_supports("pclmul") &&
                      __builtin_cpu_supports("aes");
    const bool avx2 = sse4 && __builtin_cpu_supports("avx") && __builtin_cpu_supports("avx2") &&
                      __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                      __builtin_cpu_supports("fma") && __builtin_cpu_supports("f16c");
    const bool avx3 = avx2 && __builtin_cpu_supports("avx512f") &&
                      __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
                      __builtin_cpu_supports("avx512bw");
    targets |= (ssse3 ? HWY_SSSE3 : 0) | (sse4 ? HWY_SSE4 : 0) | (avx2 ? HWY_AVX2 : 0) |
               (avx3 ? HWY_AVX3 : 0);
#elif HWY_ARCH_ARM_A64 && defined(__linux__)
    targets |= HWY_NEON;
#if defined(HWCAP_SVE)
    if (getauxval(AT_HWCAP) & HWCAP_SVE)
        targets |= HWY_SVE;
#endif
#endif
    return targets;
}

} // namespace

int64_t SupportedTargets() {
    const int64_t offered = offeredForTest.load();
    return offered != 0 ? offered : detectedTargets();
}

void SetSupportedTargetsForTest(int64_t targets) {
    offeredForTest.store(targets);
    GetChosenTarget().Update(SupportedTargets());
}

ChosenTarget& GetChosenTarget() {
    static ChosenTarget chosen;
    return chosen;
}

} // namespace hwy
