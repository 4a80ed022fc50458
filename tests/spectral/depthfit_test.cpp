// DEPTHFIT and its fit.
#include "spectral/depthfit/specfit.h"

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

// Checks the fit of a reference feature to a pixel's spectrum, first through Specfit alone and
// then through whole runs of DEPTHFIT. The fixture draws an image with a feature of known depth
// and writes a reference of the same shape, so the goodness of fit and the depth in each output
// line can be worked out beforehand. The tests then change one thing at a time: the channels left
// out, the window, the start of the data or the limits.
TEST(Specfit, GivesTheDepthOfTheFeatureAndHowWellItFits) {
    struct Case {
        Row pixel;
        std::vector<float> reference;
        Fit fit;
        Bounds bounds = {1, 1, 3, 3};
        Word goodChannels = 3;
    };
    const std::vector<float> dip{1, 0.5F, 1};
    // A pixel is divided by the line between its two ends: for 100, 150, 300 the line is 200 in
    // the middle, 150 / 200 = .75 and the depth is .25. Ends of several channels are averaged in
    // whole numbers, so 98 and 103 give 100. Channels whose reference is 0 or less do not take
    // part.
    for (const Case& example : std::vector<Case>{
             {{100, 50, 100}, dip, {1, 0.5F}},
             {{100, 150, 300}, dip, {1, 0.25F}},
             {{100, 120, 100}, dip, {0, 0}},
             {{0, 0, 0}, dip, {0, 0}},
             {{100, -7, 100}, dip, {1, 1}},
             {{10000, 9999, 10000}, dip, {1.1F, 0.0001F}},
             {{100, 50, 100}, {1, 1, 1}, {0, 0}},
             {{98, 103, 60, 80, 99, 101}, {0, 1, 0.6F, 0.8F, 1}, {1, 0.4F}, {1, 2, 5, 6}, 4},
             {{100, 3, 50, 100}, {1, -1, 0.5F, 1}, {1, 0.5F}, {1, 1, 4, 4}},
             {{100, 50, 100, 100}, {1, 0.5F, 0.5F, 1}, {1.0F / 3, 0.25F}, {1, 1, 4, 4}, 4},
             {{100, 50, 100}, dip, {0, 0}, {1, 1, 3, 3}, 0},
             {{100, 50, 100}, dip, {0, 0}, {2, 1, 3, 3}},
             {{100, 50, 100}, dip, {0, 0}, {1, 1, 3, 257}},
         }) {
        ByChannel<Sample> spectrum{};
        ByChannel<float> reference{};
        // Channels are numbered from 1, so element 0 stays unused, and those past the example keep
        // the 0 they were set to.
        std::ranges::copy(example.pixel, &spectrum[1]);
        std::ranges::copy(example.reference, &reference[1]);
        const Fit fit = Specfit(spectrum, reference, example.bounds, example.goodChannels);
        EXPECT_NEAR(fit.rSquared, example.fit.rSquared, 1e-6)
            << testing::PrintToString(example.pixel);
        EXPECT_NEAR(fit.bandDepth, example.fit.bandDepth, 1e-6)
            << testing::PrintToString(example.pixel);
    }
}

/// Two lines of seven bands. Channels 2 to 6 hold a feature that is 0, 1/4 and 1/2 deep in the
/// three pixels of the first line, and the other way round in the second.
class Depthfit : public testing::Test {
protected:
    static Picture cube(int bits) {
        return drawn(bits, 7, 14, 3, [](int record, int pixel) {
            // Records count from 1 and seven of them make a scanline, so the remainder picks the
            // channel, with 0 for channel 1.
            const int shape = Row{0, 0, 1, 2, 1, 0, 0}[(record - 1) % 7];
            // At channel 4 the shape is 2, so pixel 3 of the first line gets 128 - 16 * 2 * 2 =
            // 64, half of 128.
            return 128 - 16 * shape * (record <= 7 ? pixel - 1 : 3 - pixel);
        });
    }

    Depthfit() {
        box_.put("cube", cube(16));
        // Channels 1 and 2 average (.7 + .9) / 2 = .8 and channel 6 is .8, so the line across is
        // level. Divided by it, channels 3 to 5 become .75, .5 and .75, the planted shape. The 9
        // lies outside the fit, and the text after seven lines is not reached.
        box_.write("ref", "1 .7\n2.5 .9\n3 .6\n4 .4\n5 .6\n6 .8\n7 9\nnot read");
    }

    /// The goodness-of-fit lines, then the band-depth lines.
    Rows maps(const std::string& answers) {
        Rows rows = outputOf(box_, "DEPTHFIT", answers + "|out|depth").records;
        for (const Row& row : box_.image("depth").records) rows.push_back(row);
        // Each call writes to the same names, and an output that already exists stops a run, so
        // the depth image has to go before the next call.
        std::filesystem::remove_all(box_.path("depth"));
        return rows;
    }

    // The answers in order: the channels where the feature begins, those where it ends, the image,
    // its lines and its pixels. The reference and the bad channels come after them.
    const std::string start_ = "1 2|6 6|cube|1 0 0 -1|/|";
    Sandbox box_;
};

MATCHER_P(WithinALevelOf, expected, "") {
    return std::ranges::equal(arg, expected, [](const Row& left, const Row& right) {
        // The stored level may be one too low but not too high, since a result a hair under a
        // whole number loses its fraction.
        return std::ranges::equal(left, right, [](int a, int b) { return a == b || a == b - 1; });
    });
}

// Both maps store 200 for 1, so a perfect fit is 200 and the depths 1/4 and 1/2 are 50 and 100.
// The first two rows are the goodness of fit, the last two the depth.
const Rows kPlanted{{0, 200, 200}, {200, 200, 0}, {0, 50, 100}, {100, 50, 0}};

TEST_F(Depthfit, FindsAPlantedFeature) {
    EXPECT_THAT(maps(start_ + "ref|0"), WithinALevelOf(kPlanted));
    EXPECT_THAT(box_.log(),
                HasSubstr(" Enter ASCII Mineral Spectra Filename\r\nref" + repeated(" ", 77) +
                          "\r\n Number of channels in BIL image:      7\r\n"
                          " Wavelength, Spectra, Continuum, Continuum Removed Spectra\r\n"
                          "      2.5000      .8000      .8000     1.0000\r\n"
                          "      3.0000      .6000      .8000      .7500\r\n"));
    box_.put("cube", cube(8));
    EXPECT_THAT(maps(start_ + "ref|0"), WithinALevelOf(kPlanted));
}

TEST_F(Depthfit, CountsOnlyTheChannelsThatTheFitUses) {
    // Channel 3 is named twice but may be taken off the count once only, and channel 1 is refused
    // because the fit starts at channel 2. The feature is still found from the channels that
    // remain.
    EXPECT_THAT(maps(start_ + "ref|3|3|1|0"), WithinALevelOf(kPlanted));
    EXPECT_THAT(box_.log(), HasSubstr(" ENTER BAD CHANNEL #: (<0> to end) \r\n           1\r\n"
                                      " channel out of range - enter again\r\n"));
    box_.write("negative", "1 1\n2 1\n3 -1\n4 .5\n5 .75\n6 1\n7 1\n");
    // A negative reference value drops channel 3 from the fit just as naming it as a bad channel
    // does.
    EXPECT_THAT(maps(start_ + "negative|0"), WithinALevelOf(kPlanted));
}

TEST_F(Depthfit, ADepthBeyondTheScaleIsStoredAs255) {
    // Eight channels fall to 0 where the reference is halfway down, so the fit's depth is 4/3.
    box_.put("cube",
             drawn(8, 11, 11, 1, [](int band, int) { return band == 1 || band == 11 ? 100 : 0; }));
    box_.write("ref", "0 1\n" + repeated("0 .5\n", 8) + "0 0\n0 1\n");
    // 200 * 4/3 is about 267, more than a byte can hold. Row 1 is the depth, as the image has a
    // single scanline.
    EXPECT_EQ(maps("1 1|11 11|cube|1 0 0 -1|/|ref|0")[1], Row{255});
}

TEST_F(Depthfit, TakesEveryLineWhoseChannelsLieInTheWindow) {
    // The second scanline is records 8 to 14, and the fit needs it up to channel 6, record 13.
    // With 13 records both scanlines count and each map has two rows; with 12 the second is left
    // out.
    EXPECT_EQ(maps("1 2|6 6|cube|1 13 0 -1|/|ref|0").size(), 4U);
    EXPECT_EQ(maps("1 2|6 6|cube|1 12 0 -1|/|ref|0").size(), 2U);

    Picture offset = cube(16);
    // Nine records of zeros go in front of the image, and header word 18 then says that the data
    // start at record 10. Reading from record 1 would find no feature.
    offset.records.insert(offset.records.begin(), 9, Row(3));
    box_.put("cube", offset, {{18, 10}, {24, 14}});
    EXPECT_THAT(maps(start_ + "ref|0"), WithinALevelOf(kPlanted));
}

TEST_F(Depthfit, AsksAgainForChannelsOutOfOrder) {
    // Three pairs are turned down before the good one: channels above 256, an interval that runs
    // backwards, and a beginning that overlaps the ending.
    const Result run = box_.run("DEPTHFIT", "1 1|300 300|2 1|6 6|1 3|3 3|" + start_ + "ref|0|x|y");
    EXPECT_TRUE(succeeded(run));
    EXPECT_THAT(run.screen,
                HasSubstr("\nBAND INTERVAL         300 GREATER THAN        256\nEnter"));
    EXPECT_THAT(run.screen, HasSubstr("ENDING Channels\nCHANNELS MUST SATISFY"));
}

TEST_F(Depthfit, RefusesWhatItCouldOnlyGetWrong) {
    box_.put("deep", numbered(257, 257, 1));
    box_.put("wide", numbered(7, 7, 615, 16));
    // The line falls from 1 at channel 2 to -1 at channel 6 and so passes through 0 at channel 4,
    // where it would have to serve as a divisor.
    box_.write("zero", "1 1\n2 1\n3 1\n4 1\n5 1\n6 -1\n7 1\n");
    box_.write("short", "1 1\n");
    expectRefusals(box_, "DEPTHFIT",
                   {{"1 2|6 6|cube|/|/", "ALL BANDS"},
                    {"1 2|6 6|cube|2 0 0 -1|/", "ALL BANDS"},
                    {"1 2|6 8|cube|1 0 0 -1|/", "AT LEAST 8"},
                    {"1 2|6 6|deep|1 0 0 -1|/", "LIMIT IS 256"},
                    {"1 2|6 6|wide|1 0 0 -1|/", "LIMIT IS 614"},
                    {start_ + "zero|0|out", "0 AT CHANNEL 4"},
                    {start_ + "ref|2|3|4|5|6|0|out", "NO GOOD CHANNEL"}});
    EXPECT_TRUE(failedWith(box_.run("DEPTHFIT", start_ + "absent"),
                           "\nabsent" + repeated(" ", 74) + " NOT FOUND\n" + kPlainStop));
    EXPECT_TRUE(hadSystemError(box_.run("DEPTHFIT", start_ + "short"), 6501));
    // The limit is on the pixels chosen: 614 of them from pixel 2 on are accepted from an image
    // that is 615 wide.
    EXPECT_EQ(maps("1 2|6 6|wide|1 0 0 -1|2 614 0|ref|0")[0].size(), 614U);
}

}  // namespace
}  // namespace zeltik::test
