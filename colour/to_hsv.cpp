// Red, green and blue to hue, saturation and value.
#include <algorithm>
#include <cmath>

#include "colour/axes.h"

namespace zeltik {
namespace {

constexpr float kGreySaturation = 1.0E-6F;

/// Stands for a hue that the estimate cannot settle.
constexpr Sample kUnsettled = -1;

struct Chroma {
    /// The three terms of x are exact in double precision, so they can be gathered into one.
    Chroma(int red, int green, int blue)
        : x(k6 * static_cast<float>(2 * blue - green - red)),
          y(k2 * static_cast<float>(green - red)) {}

    float x;
    float y;
};

/// Adds a half, truncates toward zero and keeps the low 16 bits.
Sample sampleOf(double real) {
    return static_cast<Sample>(static_cast<int>(real + 0.5));  // NOLINT(*-incorrect-roundings)
}

Sample exactHue(Chroma chroma) {
    const auto radians = static_cast<float>(std::atan2(double{chroma.y}, double{chroma.x}));
    const auto degrees = static_cast<float>(radians * 180.0 / kPi);
    return sampleOf(degrees < 0 ? 360 + degrees : degrees);
}

/// The same sample without the arctangent, which would take most of the run: a polynomial gives
/// the angle to within 0.001 degrees, and that settles it unless it is as close to a half.
Sample estimatedHue(Chroma chroma) {
    constexpr float kMargin = 0.002F;
    const float across = std::fabs(chroma.x);
    const float up = std::fabs(chroma.y);
    const float t = std::min(across, up) / std::max(std::max(across, up), kGreySaturation);
    const float s = t * t;
    float degrees =
        t * (57.288102F + s * (-18.924767F + s * (10.321319F + s * (-4.877762F + s * 1.193763F))));

    degrees = up > across ? 90 - degrees : degrees;
    degrees = chroma.x < 0 ? 180 - degrees : degrees;
    degrees = chroma.y < 0 ? 360 - degrees : degrees;

    const auto lowest = static_cast<int>(degrees + (0.5F - kMargin));
    const auto highest = static_cast<int>(degrees + (0.5F + kMargin));
    return static_cast<Sample>(lowest == highest ? lowest : kUnsettled);
}

}  // namespace

void toHsv(const ColourLines& rgb, Word pixels, ColourLines& hsv) {
    const auto& [red, green, blue] = rgb;
    auto& [hue, saturation, value] = hsv;

    for (Word i = 0; i < pixels; ++i) {
        const Chroma chroma(red[i], green[i], blue[i]);
        const double x = chroma.x;
        const double y = chroma.y;
        const float length = std::sqrt(static_cast<float>(x * x + y * y));
        const Sample angle = estimatedHue(chroma);
        value[i] = sampleOf(k3 * static_cast<float>(blue[i] + green[i] + red[i]));
        saturation[i] = sampleOf(length);
        hue[i] = length < kGreySaturation ? kNoHue : angle;
    }
    for (Word i = 0; i < pixels; ++i) {
        if (hue[i] == kUnsettled) hue[i] = exactHue(Chroma(red[i], green[i], blue[i]));
    }
}

}  // namespace zeltik
