// The random generator of the program: seeded from the clock, drawn uniformly. Tests put
// a draw of their own in its place.
#pragma once

#include <cstdint>
#include <functional>

// Answers an integer drawn uniformly from 0..range-1; 0 when range is below 1.
using TRandomDraw = std::function<int32_t(int32_t range)>;

// Seeds the generator from the clock.
void Randomize();
int32_t Random(int32_t range);

// Puts draw in place of the generator and answers the draw it replaced (empty for the
// generator itself); an empty draw puts the generator back.
TRandomDraw ReplaceRandom(TRandomDraw draw);
