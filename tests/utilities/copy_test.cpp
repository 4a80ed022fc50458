// RAMPGEN and ENDSWAP; IMGCLONE serves the tests of the library.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

TEST(Rampgen, SamplesAreLinePlusPixelInEveryBand) {
    const Sandbox box;
    EXPECT_EQ(outputOf(box, "RAMPGEN", "2,3|8|2|out"),
              (Picture{8, 2, {{0, 1, 2}, {0, 1, 2}, {1, 2, 3}, {1, 2, 3}}}));
    // The line at index 254 starts at 254, and an 8-bit sample keeps only the low byte, so 256 is
    // stored as 0.
    EXPECT_EQ(outputOf(box, "RAMPGEN", "300 4 8 1|out").records[254], (Row{254, 255, 0, 1}));
    // Samples are signed when read back: 32767 + 1 comes out as -32768.
    EXPECT_EQ(outputOf(box, "RAMPGEN", "32768 2 16 1|out").records[32767], (Row{32767, -32768}));
    // Zero bands must end the line loop at once, or it would go round 2147483647 times and write
    // nothing.
    EXPECT_EQ(outputOf(box, "RAMPGEN", "2147483647 8192 16 0|out"), (Picture{16, 1, {}}));
}

TEST(Rampgen, RefusesWhatItsBufferCannotHold) {
    // The slash leaves the bit count at its initial 0, which is refused like 32.
    expectRefusals(Sandbox(), "RAMPGEN",
                   {{"1 0 8 1|out", "1 TO 8192"},
                    {"1 8193 8 1|out", "1 TO 8192"},
                    {"1 5/|out", "8 OR 16"},
                    {"1 5 32 1|out", "8 OR 16"}});
}

TEST(Endswap, ExchangesBytePairsWithinTheRecord) {
    const Sandbox box;
    box.put("wide", {16, 1, {{513, 1, -256}}});
    box.put("odd", {8, 1, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}});
    // 513 is 2 * 256 + 1 and becomes 1 * 256 + 2 = 258. The three-byte window of the odd image
    // swaps four bytes, so its last sample is the 4 from just outside the window.
    const std::vector<std::pair<std::string, Rows>> cases{
        {"wide|/|/", {{258, 256, 255}}},
        {"wide|/|2 1 0", {{256}}},
        {"odd|/|/", {{2, 1, 4, 3, 5}, {7, 6, 9, 8, 10}}},
        {"odd|1 1/|1 3 0", {{2, 1, 4}}},
    };
    for (const auto& [input, rows] : cases) {
        EXPECT_EQ(outputOf(box, "ENDSWAP", input + "|out").records, rows) << input;
    }
}

TEST(Endswap, TwiceGivesBackTheLongestRecord) {
    // The even length gives every byte a partner, so a second swap undoes the first.
    const Picture picture = noise(8, 1, 2, 16384);
    const Sandbox box(imageFiles("in", picture));
    EXPECT_TRUE(succeeded(box.run("ENDSWAP", "in|/|/|once")));
    EXPECT_EQ(outputOf(box, "ENDSWAP", "once|/|/|out"), picture);
}

}  // namespace
}  // namespace zeltik::test
