#pragma once

#include <string_view>

#include "painter/drawing/shape.h"

namespace tessarim::painter {

/// Reads a hand-written outline, each step a letter and its numbers: "M x y" starts a contour,
/// "L x y" draws a line, "Q" and "C" a curve through one or two control points and an end point,
/// and "O x y radius" is a circle of its own.
Shape path(std::string_view steps);

/// A path and its mirror image in x = 0. A contour with both ends on that axis is joined to its
/// image; any other becomes a pair.
Shape symmetric(std::string_view right_half);

} // namespace tessarim::painter
