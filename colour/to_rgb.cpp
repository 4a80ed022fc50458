// Hue, saturation and value to red, green and blue.
#include <algorithm>
#include <cmath>

#include "colour/axes.h"

namespace zeltik {
namespace {

struct Direction {
    double cosine;
    double sine;
};

Direction directionOf(int hue) {
    const double radians = static_cast<float>(hue * double{kPi} / 180);
    return {std::cos(radians), std::sin(radians)};
}

/// For the samples that a hue image holds; any other is worked out when it turns up.
const auto kDirections = [] {
    std::array<Direction, kNoHue + 1> directions{};
    for (int hue = 0; hue <= kNoHue; ++hue) directions[hue] = directionOf(hue);
    return directions;
}();

/// Rounds half up and limits to 0 to 255. Doubling is exact, where adding a half might round.
Sample componentOf(double real) {
    const auto halves = static_cast<int>(2 * static_cast<float>(real));
    return static_cast<Sample>(std::clamp((halves + 1) >> 1, 0, 255));
}

}  // namespace

void toRgb(const ColourLines& hsv, Word pixels, ColourLines& rgb) {
    const auto& [hue, saturation, value] = hsv;
    auto& [red, green, blue] = rgb;

    // The look-ups have a loop of their own, so that the arithmetic can be vectorised.
    static std::array<float, kLineSamples> x;
    static std::array<float, kLineSamples> y;
    for (Word i = 0; i < pixels; ++i) {
        const bool tabulated = hue[i] >= 0 && hue[i] <= kNoHue;
        const Direction direction = tabulated ? kDirections[hue[i]] : directionOf(hue[i]);
        x[i] = static_cast<float>(direction.cosine * saturation[i]);
        y[i] = static_cast<float>(direction.sine * saturation[i]);
    }

    for (Word i = 0; i < pixels; ++i) {
        const double t = k3 * static_cast<float>(value[i]);
        const double u = k6 * x[i];
        const double w = k2 * y[i];
        blue[i] = componentOf(d6 * double{x[i]} + t);
        green[i] = componentOf((w + t) - u);
        red[i] = componentOf((t - w) - u);
    }
}

}  // namespace zeltik
