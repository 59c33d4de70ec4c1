// Which of the compiled vector units the processor offers, for the dispatch of the row
// kernels. Highway leaves these to its shared library, whose start-up code spins for
// milliseconds timing its clock in every process that loads it; the program's start-up
// is worth more than that, so it answers them itself.
#include <hwy/targets.h>

#include <atomic>

#if HWY_ARCH_X86
#include <cpuid.h>
#endif
#if HWY_ARCH_ARM_A64 && defined(__linux__)
#include <sys/auxv.h>
#include <sys/prctl.h>
#endif

#include "myimage/vectorunits.h"

#if defined(HWCAP_SVE) && defined(HWCAP2_SVE2) && defined(HWCAP2_SVEAES)
static_assert(myimage::kHwcapSve == HWCAP_SVE && myimage::kHwcap2Sve2 == HWCAP2_SVE2 &&
              myimage::kHwcap2SveAes == HWCAP2_SVEAES);
#endif

namespace myimage {

int64_t ArmVectorUnits(uint64_t hwcap, uint64_t hwcap2, size_t sveBytes) {
    int64_t units = HWY_NEON;
    const bool sve = (hwcap & kHwcapSve) != 0;
    const bool sve2 = sve && (hwcap2 & kHwcap2Sve2) != 0 && (hwcap2 & kHwcap2SveAes) != 0;
    if (sve)
        units |= HWY_SVE | (sveBytes == 32 ? HWY_SVE_256 : 0);
    if (sve2)
        units |= HWY_SVE2 | (sveBytes == 16 ? HWY_SVE2_128 : 0);
    return units;
}

} // namespace myimage

namespace hwy {

namespace {

std::atomic<int64_t> offeredForTest{0};

#if HWY_ARCH_X86
// Read from the processor itself: clang's __builtin_cpu_supports knows no "f16c".
bool hasF16c() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_F16C) != 0;
}
#endif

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
                      __builtin_cpu_supports("fma") && hasF16c();
    const bool avx3 = avx2 && __builtin_cpu_supports("avx512f") &&
                      __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq") &&
                      __builtin_cpu_supports("avx512bw");
    targets |= (ssse3 ? HWY_SSSE3 : 0) | (sse4 ? HWY_SSE4 : 0) | (avx2 ? HWY_AVX2 : 0) |
               (avx3 ? HWY_AVX3 : 0);
#elif HWY_ARCH_ARM_A64 && defined(__linux__)
    const uint64_t hwcap = getauxval(AT_HWCAP), hwcap2 = getauxval(AT_HWCAP2);
    size_t sveBytes = 0;
#if defined(PR_SVE_GET_VL)
    if ((hwcap & myimage::kHwcapSve) != 0) {
        const int vl = prctl(PR_SVE_GET_VL);
        sveBytes = vl > 0 ? size_t(vl & PR_SVE_VL_LEN_MASK) : 0;
    }
#endif
    targets |= myimage::ArmVectorUnits(hwcap, hwcap2, sveBytes);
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
