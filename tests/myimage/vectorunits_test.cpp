/*
 * Checks how two processor feature words and a vector length in bytes become the set of Highway
 * targets to offer. Expected and actual sets are both turned into names, so a failure reads as
 * text and not as a bit mask.
 */
#include "myimage/vectorunits.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <string>

using namespace myimage;

namespace {

std::string UnitNames(int64_t units) {
    std::string names;
    // Goes up from the lowest bit. The test for zero ends the loop once the top bit has been
    // shifted out.
    for (int64_t bit = 1; bit != 0 && bit <= units; bit <<= 1)
        if ((units & bit) != 0)
            names += std::string(names.empty() ? "" : " ") + hwy::TargetName(bit);
    return names;
}

struct ArmCase {
    const char* name;
    uint64_t hwcap, hwcap2;
    size_t sveBytes;
    int64_t expected;
};

// Kernels compiled for SVE2 or for one vector length are only worth their code where a
// processor that has them is told to run them.
TEST(ArmVectorUnits, OffersEveryUnitTheProcessorHas) {
    // Both bits are needed before SVE2 is offered: kHwcap2Sve2 alone still yields NEON and SVE.
    const uint64_t sve2 = kHwcap2Sve2 | kHwcap2SveAes;
    const ArmCase cases[] = {
        {"NEON alone", 0, 0, 0, HWY_NEON},
        {"SVE at 512 bits", kHwcapSve, 0, 64, HWY_NEON | HWY_SVE},
        {"SVE at 256 bits", kHwcapSve, 0, 32, HWY_NEON | HWY_SVE | HWY_SVE_256},
        {"SVE at 128 bits", kHwcapSve, 0, 16, HWY_NEON | HWY_SVE},
        {"SVE2 at 128 bits", kHwcapSve, sve2, 16, HWY_NEON | HWY_SVE | HWY_SVE2 | HWY_SVE2_128},
        {"SVE2 at 256 bits", kHwcapSve, sve2, 32, HWY_NEON | HWY_SVE | HWY_SVE_256 | HWY_SVE2},
        {"SVE2 at 2048 bits", kHwcapSve, sve2, 256, HWY_NEON | HWY_SVE | HWY_SVE2},
        {"SVE2 without its AES", kHwcapSve, kHwcap2Sve2, 16, HWY_NEON | HWY_SVE},
        {"SVE2 bits without SVE", 0, sve2, 0, HWY_NEON},
    };
    for (const ArmCase& c : cases)
        EXPECT_EQ(UnitNames(ArmVectorUnits(c.hwcap, c.hwcap2, c.sveBytes)), UnitNames(c.expected))
            << c.name;
}

} // namespace
