// Red, green and blue to hue, saturation and value.
#include <cmath>

#include "colour/axes.h"

namespace zeltik {
namespace {

constexpr float kGreySaturation = 1.0E-6F;

/// No colour has 0 for both: without saturation its hue is kNoHue.
struct Chroma {
    bool operator==(const Chroma&) const = default;

    Sample hue;
    Sample saturation;
};

/// Adds a half, truncates toward zero and keeps the low 16 bits.
Sample sampleOf(double real) {
    return static_cast<Sample>(static_cast<int>(real + 0.5));  // NOLINT(*-incorrect-roundings)
}

/// Adding grey moves a colour along the value axis only, and the terms of x cancel exactly in
/// double precision. So hue and saturation depend on how far green and blue lie above red alone.
Chroma chromaOf(int green, int blue) {
    const double x = static_cast<float>(double{d6} * blue - double{k6} * green);
    const double y = k2 * static_cast<float>(green);
    const float length = std::sqrt(static_cast<float>(x * x + y * y));
    if (length < kGreySaturation) return {kNoHue, 0};

    const auto radians = static_cast<float>(std::atan2(y, x));
    const auto degrees = static_cast<float>(radians * 180.0 / kPi);
    return {sampleOf(degrees < 0 ? 360 + degrees : degrees), sampleOf(length)};
}

/// Remembers chromaOf for the differences that 8-bit colours have, since its arctangent would
/// take most of the run.
Chroma rememberedChroma(int green, int blue) {
    constexpr unsigned kSide = 512;
    static std::array<Chroma, kSide * kSide> memo;

    const unsigned row = green + kSide / 2;
    const unsigned column = blue + kSide / 2;
    if (row >= kSide || column >= kSide) return chromaOf(green, blue);

    Chroma& entry = memo[row * kSide + column];
    if (entry == Chroma{}) entry = chromaOf(green, blue);
    return entry;
}

}  // namespace

void toHsv(const ColourLines& rgb, Word pixels, ColourLines& hsv) {
    const auto& [red, green, blue] = rgb;
    auto& [hue, saturation, value] = hsv;

    for (Word i = 0; i < pixels; ++i) {
        const Chroma chroma = rememberedChroma(green[i] - red[i], blue[i] - red[i]);
        hue[i] = chroma.hue;
        saturation[i] = chroma.saturation;
    }
    for (Word i = 0; i < pixels; ++i) {
        value[i] = sampleOf(k3 * static_cast<float>(blue[i] + green[i] + red[i]));
    }
}

}  // namespace zeltik
