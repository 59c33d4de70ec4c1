// The program icon as an SVG document: the design of tools/icon_design.h at one size, drawn
// with circles, a gradient, a path of cubic curves for the spiral and polygons for the
// hand, in a view box of that size, so that it scales to any other.
#pragma once

#include <string>

std::string IconSvg(int size);
