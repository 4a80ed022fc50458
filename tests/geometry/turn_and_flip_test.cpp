// TURNIMG, MIRROR and ENLARGE, which move samples without changing them.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

TEST(Turnimg, TurnsClockwiseOneStripAtATime) {
    for (const int bits : {8, 16}) {
        const Picture picture = noise(bits, 1, 1000, 512);
        const Sandbox box(imageFiles("in", picture));
        const Result run = box.run("TURNIMG", "in|/|/|out");
        EXPECT_EQ(box.image("out"), drawn(bits, 1, 512, 1000, [&](int line, int pixel) {
                      return picture.records[1000 - pixel][line - 1];
                  }));
        // The end of the input is reported three times before the output is closed, because the
        // image is read again for each strip.
        EXPECT_THAT(run.screen, HasSubstr("filename\n" +
                                          repeated("Diskio: end of file on in              \n", 3) +
                                          "Diskio(2):out"));
    }
}

TEST(Turnimg, FourTurnsGiveTheWindowBack) {
    const Picture picture = noise(16, 2, 6, 16384);
    const Sandbox box(imageFiles("in", picture));
    for (const char* answers : {"in|1 0 1 2|/|a", "a|/|/|b", "b|/|/|c"}) {
        EXPECT_TRUE(succeeded(box.run("TURNIMG", answers)));
    }
    EXPECT_EQ(outputOf(box, "TURNIMG", "c|/|/|out"), picked(picture, 1, {2, 6}));
}

TEST(Turnimg, RefusesLongSidesAndSeveralBands) {
    // Only the header is enlarged: 32770 records in two bands are 16385 lines. The small data file
    // does not matter, because the sizes are refused before any sample is needed.
    const Sandbox box(imageFiles("in", numbered(2, 2, 1), {{12, 16385}, {23, 16385}, {24, 32770}}));
    expectRefusals(
        box, "TURNIMG",
        {{"in|/|/|out", "Error: Maximum # of scanlines on input = 16,384"},
         {"in|1 1/|/|out", "Error: Maximum # of pixels on input = 16,384"},
         {"in|1 2 0 -1|1 1/|out", "ERROR: PROGRAM ONLY OUTPUTS SINGLE BAND IMAGE FILES"}});
}

TEST(Mirror, ReversesLinesAndKeepsTheBandsOfWholeOnes) {
    struct Case {
        std::string window;
        int bands;
        Row records;
        Words header = {};
    };
    const Picture picture = numbered(2, 10, 3);
    // Records 3 to 8 are three whole lines of two bands, so the pairs change places but keep their
    // inner order. Three records, or two that start with band 2, are not whole lines and are
    // simply reversed. In the fifth case word 18 puts the start of band 1 at record 4, and six
    // records give three lines. The largest possible skip must not overflow and leaves one line.
    for (const Case& flip : std::vector<Case>{
             {"1 0 1 2", 1, {10, 6, 2}},
             {"3 6 0 -1", 2, {7, 8, 5, 6, 3, 4}},
             {"1 3 0 -1", 2, {3, 2, 1}},
             {"2 2 0 -1", 2, {3, 2}},
             {"1 0 0 1", 1, {8, 6, 4}, {{18, 4}, {24, 6}}},
             {"2 0 2147483647 1", 1, {3}},
         }) {
        const Sandbox box(imageFiles("in", picture, flip.header));
        EXPECT_EQ(outputOf(box, "MIRROR", "in|" + flip.window + "|/|out"),
                  picked(picture, flip.bands, flip.records))
            << flip.window;
    }
}

TEST(Mirror, TwoFlipsGiveTheImageBack) {
    const Picture picture = noise(16, 3, 15, 9);
    const Sandbox box(imageFiles("in", picture));
    EXPECT_TRUE(succeeded(box.run("MIRROR", "in|1 0 0 -1|/|once")));
    // Comparing whole pictures also checks that the sample width and the three bands survive both
    // runs.
    EXPECT_EQ(outputOf(box, "MIRROR", "once|1 0 0 -1|/|out"), picture);
}

TEST(Enlarge, RepeatsPixelsAndWholeGroupsOfBands) {
    for (const int bits : {8, 16}) {
        const Picture picture = noise(bits, 2, 6, 37);
        const Sandbox box(imageFiles("in", picture));
        for (const int factor : {1, 2, 3, 4, 5, 17}) {
            EXPECT_EQ(outputOf(box, "ENLARGE", std::to_string(factor) + "|in|1 0 0 -1|/|out"),
                      drawn(bits, 2, 6 * factor, 37 * factor, [&](int record, int pixel) {
                          // Both bands of a line are written before the pair is repeated. With
                          // factor 3, record 8 gives 7 / 2 / 3 = 1 and remainder 1, so it is band
                          // 2 of the second line, input record 4.
                          const int line = (record - 1) / 2 / factor;
                          return picture.records[2 * line + (record - 1) % 2][(pixel - 1) / factor];
                      }));
        }
    }
}

TEST(Enlarge, RefusesBadFactorsAndBrokenLines) {
    const Sandbox box(imageFiles("in", noise(8, 2, 4, 4096)));
    // 2731 pixels times 3 make 8193, one above the limit. 4096 times 1048576 is 2^32, which would
    // wrap to 0 in 32 bits and must still count as too large. Three records cannot be divided into
    // lines of two bands.
    expectRefusals(box, "ENLARGE",
                   {{"0", "1 OR MORE"},
                    {"3|in|/|1 2731 0|out", "EXPANSION FACTOR TOO LARGE"},
                    {"1048576|in|/|/|out", "EXPANSION FACTOR TOO LARGE"},
                    {"2|in|1 3 0 -1|/|out", "MULTIPLE OF 2"}});
    // 4096 pixels doubled reach the limit of 8192 exactly and are accepted.
    EXPECT_EQ(outputOf(box, "ENLARGE", "2|in|1 0 0 2|/|out").records.at(3).size(), 8192U);
}

}  // namespace
}  // namespace zeltik::test
