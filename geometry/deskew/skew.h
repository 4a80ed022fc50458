// The geometry of a multispectral scanner scene: earth-rotation skew and pixel aspect.
#pragma once

#include <span>

#include "lib/samples.h"

namespace zeltik {

/// The three parts are added with their own signs.
struct Latitude {
    Word degrees = 0;
    Word minutes = 0;
    Word seconds = 0;
};

/// The speed of the ground from the earth's rotation, in metres a second; negative beyond a pole.
float groundSpeedAt(const Latitude& corner);

struct Skew {
    Skew(float groundSpeed, Word pixels, Word windowLines);

    /// The shift of window line `line`: the whole skew on the first, none on the last.
    [[nodiscard]] Word lineShift(Word line) const;

    Word lines;
    Word skewPixels;   ///< How far the ground moves while the window is scanned.
    Word areaPixels;   ///< What is left of a line after the aspect correction.
    Word totalPixels;  ///< The two together.
};

/// Drops one pixel in every 3.6, and closes the gaps towards the front of `line`.
void correctAspect(std::span<Sample> line);

/// Moves the first `areaPixels` samples right by `shift`, as far as they stay within `line`, and
/// fills the rest with 0.
void shiftArea(std::span<Sample> line, Word areaPixels, Word shift);

}  // namespace zeltik
