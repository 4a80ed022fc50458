// The colour frame: a rotation of the red, green and blue cube that stands it on its black corner.
//
//     x = (-1, -1, 2) / sqrt 6   towards blue, hue 0
//     y = (-1,  1, 0) / sqrt 2   from red towards green, hue 90
//     v = ( 1,  1, 1) / sqrt 3   the grey diagonal
//
// Hue is the angle of (x, y) in degrees, saturation its length, and value is v.
//
// Every step of a conversion is worked in double precision and stored in single. For a lone
// product or root, single-precision arithmetic gives that very result; the code widens only
// where a step has several operations.
#pragma once

#include <array>
#include <span>

#include "lib/samples.h"

namespace zeltik {

inline constexpr float k2 = 0.70710677F;  ///< sqrt 2 / 2
inline constexpr float k3 = 0.57735026F;  ///< sqrt 3 / 3
inline constexpr float k6 = 0.40824831F;  ///< sqrt 6 / 6
inline constexpr float d6 = 0.81649661F;  ///< sqrt 6 / 3
static_assert(d6 == 2 * k6, "grey must lie exactly on the value axis");

inline constexpr float kPi = 3.1415927F;

/// The hue sample of a grey pixel, which has none.
inline constexpr Sample kNoHue = 400;

/// Red, green and blue, or hue, saturation and value.
using ColourLines = std::array<LineBuffer, 3>;

/// Hue is 0 to 360 or kNoHue. Saturation and value keep their low 16 bits.
void toHsv(const ColourLines& rgb, Word pixels, ColourLines& hsv);

/// Red, green and blue are limited to 0 to 255.
void toRgb(const ColourLines& hsv, Word pixels, ColourLines& rgb);

}  // namespace zeltik
