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

/// For every sample, since any may be given as a hue; indexed by its 16 bits.
using Directions = std::array<Direction, 65536>;

Direction directionOf(Sample hue) {
    const double radians = static_cast<float>(hue * double{kPi} / 180);
    return {std::cos(radians), std::sin(radians)};
}

/// Rounds half up and limits to 0 to 255. Doubling is exact, where adding a half might round.
Sample componentOf(double real) {
    const float limited = std::min(std::max(static_cast<float>(real), 0.0F), 255.0F);
    return static_cast<Sample>((static_cast<int>(2 * limited) + 1) >> 1);
}

}  // namespace

void toRgb(const ColourLines& hsv, Word pixels, ColourLines& rgb) {
    static Directions directions;
    static const bool filled = [] {
        for (std::size_t bits = 0; bits < directions.size(); ++bits) {
            directions[bits] = directionOf(static_cast<Sample>(bits));
        }
        return true;
    }();
    (void)filled;

    const auto& [hue, saturation, value] = hsv;
    auto& [red, green, blue] = rgb;
    for (Word i = 0; i < pixels; ++i) {
        const Direction& direction = directions[static_cast<std::uint16_t>(hue[i])];
        const auto x = static_cast<float>(direction.cosine * saturation[i]);
        const auto y = static_cast<float>(direction.sine * saturation[i]);
        const double t = k3 * static_cast<float>(value[i]);
        const double u = k6 * x;
        const double w = k2 * y;
        blue[i] = componentOf(d6 * double{x} + t);
        green[i] = componentOf((w + t) - u);
        red[i] = componentOf((t - w) - u);
    }
}

}  // namespace zeltik
