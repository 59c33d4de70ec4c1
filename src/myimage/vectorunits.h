// Which of Highway's vector units (its targets) an Arm processor offers, from what Linux
// reports of it: vectorunits.cpp answers hwy::SupportedTargets with these there, and the
// row kernels run on the best unit both compiled and offered.
#pragma once

#include <cstddef>
#include <cstdint>

namespace myimage {

// Linux's bits for the units in AT_HWCAP and AT_HWCAP2 (asm/hwcap.h on arm64).
inline constexpr uint64_t kHwcapSve = uint64_t(1) << 22;
inline constexpr uint64_t kHwcap2Sve2 = uint64_t(1) << 1;
inline constexpr uint64_t kHwcap2SveAes = uint64_t(1) << 2;

// NEON always; SVE and SVE2 (which Highway compiles with its AES instructions) where the
// capabilities say so; and the kernels fixed to one vector length, SVE_256 and SVE2_128,
// only where SVE's vectors (sveBytes, 0 without SVE) are exactly that long.
int64_t ArmVectorUnits(uint64_t hwcap, uint64_t hwcap2, size_t sveBytes);

} // namespace myimage
