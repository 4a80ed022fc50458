// Gain and offset, in double precision.
#include "spectral/gainapply/calibrate.h"

#include <algorithm>

namespace zeltik {
namespace {

constexpr double kFullScale = 20000;

}  // namespace

Constants scaled(Constants fromFile) {
    // Only the upper side is limited: a gain of 1.5 becomes 20000, while -0.5 stays at -10000.
    return {std::min(kFullScale * fromFile.gain, kFullScale),
            std::min(kFullScale * fromFile.offset, kFullScale)};
}

void calibrateLine(std::span<Sample> line, Constants constants) {
    for (Sample& sample : line) {
        const double value = sample * constants.gain + constants.offset;
        // The comparison is false for a NaN, which therefore becomes 0 before the cast needs a
        // number.
        const double positive = value > 0 ? value : 0;
        sample = static_cast<Sample>(std::min(positive, kFullScale));
    }
}

}  // namespace zeltik
