// The colour transforms and their three programs.
#include <cmath>
#include <random>

#include "colour/axes.h"
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

using Triple = std::array<int, 3>;
using Triples = std::vector<std::pair<Triple, Triple>>;

/// Runs `program` on one line that holds the first triple of each pair, and expects the second.
void expectConversions(const std::string& program, int inputBits, int outputBits,
                       const Triples& cases) {
    const Sandbox box;
    // Draws one component of all triples as an image of a single line, in which pixel 1 holds the
    // first case. The same function makes the input images and the expected outputs.
    const auto component = [&](int bits, int index, bool wanted) {
        return drawn(bits, 1, 1, static_cast<int>(cases.size()), [&](int, int pixel) {
            return (wanted ? cases[pixel - 1].second : cases[pixel - 1].first)[index];
        });
    };
    // The braces make a file name of one character, so the inputs are a, b and c and the outputs
    // x, y and z, as in the answers below.
    for (int i = 0; i < 3; ++i) box.put({"abc"[i]}, component(inputBits, i, false));
    EXPECT_TRUE(succeeded(box.run(program, "a|/|/|b|/|/|c|/|/|x|y|z")));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(box.image({"xyz"[i]}), component(outputBits, i, true));
}

TEST(Rgbhsv, KnownColoursGetTheirHues) {
    // Hue starts at blue and passes green at 120 and red at 240. A grey has no angle and gets 400.
    // The triple 1, 0, 255 lies about 0.2 degrees below blue, and its 359.8 rounds to 360 without
    // wrapping to 0.
    expectConversions("RGBHSV", 8, 16,
                      {{{0, 0, 255}, {0, 208, 147}},
                       {{0, 255, 255}, {60, 208, 294}},
                       {{0, 255, 0}, {120, 208, 147}},
                       {{255, 255, 0}, {180, 208, 294}},
                       {{255, 0, 0}, {240, 208, 147}},
                       {{255, 0, 255}, {300, 208, 294}},
                       {{0, 0, 0}, {400, 0, 0}},
                       {{255, 255, 255}, {400, 0, 442}},
                       {{200, 100, 50}, {221, 108, 202}},
                       {{1, 0, 255}, {360, 208, 148}}});
    // The value wraps in 16 bits: 32767 times the square root of 3 is about 56754, and less 65536
    // that is -8782. The -57 comes from -57.7, as adding a half and truncating moves negative
    // numbers towards 0.
    expectConversions("RGBHSV", 16, 16,
                      {{{32767, 32767, 32767}, {400, 0, -8782}}, {{-100, 0, 0}, {60, 82, -57}}});
}

TEST(Hsvrgb, KnownHuesGetTheirColours) {
    // Hue 400 is no special case on the way back. With saturation 0 the angle has no effect, and
    // with saturation 50 it counts as 40 degrees. Results outside 0 to 255 are limited.
    const Triples cases{{{0, 208, 147}, {0, 0, 255}},     {{180, 208, 294}, {255, 255, 0}},
                        {{400, 0, 173}, {100, 100, 100}}, {{221, 108, 202}, {200, 100, 50}},
                        {{0, 208, 442}, {170, 170, 255}}, {{400, 50, 100}, {19, 65, 89}},
                        {{360, 208, 148}, {1, 1, 255}},   {{0, 30000, 30000}, {255, 255, 255}},
                        {{0, 0, -10}, {0, 0, 0}}};
    expectConversions("HSVRGB", 16, 8, cases);
    // The same expectations in 16 bits show that HSVRGBW, too, limits its colours to 0 to 255.
    expectConversions("HSVRGBW", 16, 16, cases);
    expectConversions("HSVRGB", 8, 8,
                      {{{90, 100, 100}, {0, 128, 58}}, {{240, 208, 0}, {170, 0, 0}}});
}

TEST(Colour, EveryEightBitColourComesBackWithinTwoLevels) {
    static ColourLines rgb, hsv, back;
    int worst = 0;
    // Counts through all 24-bit numbers, a line of samples at a time. The three bytes of a number
    // are its components: 0x0A1B2C gives 0x2C, 0x1B and 0x0A.
    for (int first = 0; first < 1 << 24; first += kLineSamples) {
        for (int i = 0; i < kLineSamples; ++i) {
            for (int c = 0; c < 3; ++c)
                rgb[c][i] = static_cast<Sample>((first + i) >> 8 * c & 0xFF);
        }
        toHsv(rgb, kLineSamples, hsv);
        toRgb(hsv, kLineSamples, back);
        for (int i = 0; i < kLineSamples; ++i) {
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(back[c][i] - rgb[c][i]));
        }
    }
    // An exact return is not expected, because hue, saturation and value are rounded to whole
    // numbers in between.
    EXPECT_LE(worst, 2);
}

// The transforms step by step, each step worked in double precision and stored in single.

double stored(double value) {
    // The cast drops the digits a float cannot hold, and the return widens the result again.
    // Leaving it out of one step can change a rounded sample.
    return static_cast<float>(value);
}

int rounded(double value) {
    return static_cast<int>(std::trunc(value + 0.5));
}

// The reference for toHsv. The blue axis is x, and y grows from red to green, so atan2 gives blue
// the angle 0. Saturation and value are cast to Sample so that they wrap as the stored samples do.
Triple plainHsv(double r, double g, double b) {
    const double x = stored((d6 * b - k6 * g) - k6 * r);
    const double y = stored((g - r) * k2);
    const double s = stored(std::sqrt(stored(x * x + y * y)));
    const double a = stored(stored(std::atan2(y, x)) * 180 / kPi);
    return {s < 1e-6 ? 400 : rounded(a < 0 ? stored(360 + a) : a), static_cast<Sample>(rounded(s)),
            static_cast<Sample>(rounded(stored((b + g + r) * k3)))};
}

// The reference for toRgb. The grouping of the sums is part of the definition, since another order
// of additions can round differently.
Triple plainRgb(double h, double s, double v) {
    const double a = stored(h * kPi / 180);
    const double x = stored(std::cos(a) * s);
    const double t = stored(k3 * v);
    const double u = stored(k6 * x);
    const double w = stored(k2 * stored(std::sin(a) * s));
    const auto level = [](double real) { return std::clamp(rounded(stored(real)), 0, 255); };
    return {level((t - w) - u), level((w + t) - u), level(d6 * x + t)};
}

TEST(Colour, TheFastTransformsGiveTheSamplesOfThePlainOnes) {
    static ColourLines from, hsv, rgb;
    // Each pair is a lowest value and a count of values: 0 to 255, -20 to 479, and all 16-bit
    // samples. The lines take them in turn, 100 lines each.
    const std::vector<std::pair<int, int>> ranges{{0, 256}, {-20, 500}, {-32768, 65536}};
    // Left at its default seed, so each run draws the same samples and a failure can be repeated.
    std::minstd_rand random;
    for (int line = 0; line < 300; ++line) {
        const auto [lowest, range] = ranges[line % ranges.size()];
        for (LineBuffer& samples : from) {
            for (Sample& sample : samples) sample = static_cast<Sample>(lowest + random() % range);
        }
        toHsv(from, kLineSamples, hsv);
        // Takes the random samples again and not the output of toHsv, so that toRgb also meets
        // triples no colour would produce.
        toRgb(from, kLineSamples, rgb);
        for (int i = 0; i < kLineSamples; ++i) {
            ASSERT_EQ((Triple{hsv[0][i], hsv[1][i], hsv[2][i]}),
                      plainHsv(from[0][i], from[1][i], from[2][i]));
            ASSERT_EQ((Triple{rgb[0][i], rgb[1][i], rgb[2][i]}),
                      plainRgb(from[0][i], from[1][i], from[2][i]));
        }
    }
}

TEST(Colour, RgbhsvLabelsItsImagesOnTheScreenAndHsvrgbInTheLog) {
    const Sandbox box(imageFiles("in", numbered(1, 1, 1)));
    const std::string inputs = repeated("in|/|/|", 3);
    EXPECT_THAT(box.run("RGBHSV", inputs + "h|s|v").screen,
                StartsWith(" OPEN RED FILE, (CYAN).\nDiskio: enter"));
    EXPECT_THAT(box.log(),
                HasSubstr("----\r\n   RED, GREEN, AND BLUE INPUT FILES.\r\n input file"));
    EXPECT_THAT(box.run("HSVRGB", inputs + "r|g|b").screen,
                HasSubstr("1\n RED, GREEN, AND BLUE OUTPUT FILES.\nDiskio: enter"));
    EXPECT_THAT(box.log(), HasSubstr("(MAGENTA).\r\n  OPEN OUTPUT BLUE FILE,   (YELLOW)\r\n"));
}

TEST(Colour, TheFirstInputSetsTheWidthAndTheShortestTheLength) {
    for (const std::string program : {"RGBHSV", "HSVRGB"}) {
        const Sandbox box(imageFiles("in", numbered(1, 3, 4)));
        // The first image sets a width of 4 pixels, and the window 1 3 0 leaves the third with
        // only 3.
        expectRefusals(box, program, {{"in|/|/|in|/|/|in|/|1 3 0|out", "AT LEAST 4"}});
        EXPECT_TRUE(failedWith(box.run(program, "in|/|/|absent"), errorStop(12)));
        EXPECT_TRUE(failedWith(box.run(program, "in|/|/|in|/|/|in|/|/|x|x"), errorStop(12)));
        const Rows rows = outputOf(box, program, "in|/|2/|in|/|/|in|2/|/|out|y|z").records;
        EXPECT_THAT(rows, testing::ElementsAre(testing::SizeIs(3), testing::SizeIs(3)));
    }
}

}  // namespace
}  // namespace zeltik::test
