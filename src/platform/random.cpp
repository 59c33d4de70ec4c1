/*
 * Hands out integers from one shared generator, or from a replacement draw while one is installed.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace {

// Until Randomize seeds it, it repeats the same sequence in each run.
std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

TRandomDraw& Replacement() {
    static TRandomDraw draw;
    return draw;
}

} // namespace

void Randomize() {
    Generator().seed(
        uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int32_t Random(int32_t range) {
    if (range < 1)
        return 0;
    if (Replacement())
        return Replacement()(range);
    // Both bounds are included: range 6 draws 0 to 5.
    return std::uniform_int_distribution<int32_t>(0, range - 1)(Generator());
}

TRandomDraw ReplaceRandom(TRandomDraw draw) {
    TRandomDraw previous = std::move(Replacement());
    Replacement() = std::move(draw);
    return previous;
}
