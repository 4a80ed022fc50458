// DESKEW.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

/// Each sample is its pixel number, so the output shows which pixels were kept and where.
Picture pixelNumbers(int bits, int lines, int pixels) {
    return drawn(bits, 1, lines, pixels, [](int, int pixel) { return pixel; });
}

std::ptrdiff_t shiftOf(const Row& row) {
    // Counts the samples in front of pixel 1. If that pixel is nowhere in the row, the result is
    // the full row length.
    return std::ranges::find(row, 1) - row.begin();
}

TEST(Deskew, TheShiftFallsFromTheFullSkewToNone) {
    const Sandbox box(imageFiles("in", pixelNumbers(16, 512, 512)));
    const Rows rows = outputOf(box, "DESKEW", "in|/|/|out|45 30 0").records;
    // A skew of 26 over 512 lines falls by one about every 20 lines. The pairs 1 and 2, 20 and 21,
    // and 256 and 257 lie on both sides of a step.
    for (const auto& [line, shift] : std::map<int, int>{
             {1, 26}, {2, 25}, {20, 25}, {21, 24}, {256, 13}, {257, 12}, {511, 0}, {512, 0}}) {
        EXPECT_EQ(shiftOf(rows[line - 1]), shift) << line;
        // The kept pixels number 369 on every line checked; the shift only moves them, so the
        // remaining 143 samples are fill.
        EXPECT_EQ(std::ranges::count(rows[line - 1], 0), 512 - 369) << line;
    }
    EXPECT_THAT(
        box.log(),
        HasSubstr("\r\n\r\n              ERTS GEOMETRIC RECTIFICATION PERFORMED:\r\n"
                  "              THE AMOUNT OF SKEW IS    26 PIXELS.\r\n"
                  "              THE NUMBER OF PIXELS IN THE ACTUAL IMAGE AREA IS   369.\r\n"
                  "              THE TOTAL NUMBER OF PIXELS IS   395.\r\n"
                  "              LATITUDE OF NW CORNER =  45D 30M  0S\r\n"));
}

TEST(Deskew, ASkewWiderThanTheLineLeavesOnlyFill) {
    const Sandbox box(imageFiles("in", pixelNumbers(8, 2340, 150)));
    // Minutes are added to the signed degrees, so -41 and 60 minutes make -40, which skews like
    // 40. At the equator the skew is 169, more than the 150 pixels of the line; pixel 1 is then
    // missing and shiftOf returns 150.
    for (const auto& [latitude, shift] :
         std::map<std::string, int>{{"40 0 0", 130}, {"-41 60 0", 130}, {"0 0 0", 150}}) {
        EXPECT_EQ(shiftOf(outputOf(box, "DESKEW", "in|/|/|out|" + latitude).records[0]), shift);
    }
    EXPECT_THAT(box.log(), HasSubstr("SKEW IS   169 PIXELS"));
}

TEST(Deskew, DropsThePixelAfterEveryMultipleOf3Point6) {
    const Sandbox box(imageFiles("in", pixelNumbers(16, 1, 8192)));
    std::set<long> dropped;
    // The first multiples 3.6, 7.2 and 10.8 round to 4, 7 and 11, so pixels 5, 8 and 12 are
    // dropped. The loop goes past 8192, the widest line used here.
    for (int i = 1; i < 2300; ++i) dropped.insert(std::lround(3.6 * i) + 1);

    // The area is 13/18 of the width, rounded down: 7 pixels give 5.06 and thus 5. It limits the
    // row as well as the drops do: of 18 pixels four are dropped, yet only 13 are kept, so pixel
    // 18 is cut off.
    for (const auto& [pixels, area] : std::map<int, std::size_t>{
             {1, 0}, {3, 2}, {7, 5}, {9, 6}, {18, 13}, {3240, 2340}, {8192, 5916}}) {
        Row expected;
        for (int pixel = 1; expected.size() < area; ++pixel) {
            if (!dropped.contains(pixel)) expected.push_back(pixel);
        }
        // The rest of the line is filled with zeros up to its original width.
        expected.resize(pixels);
        EXPECT_EQ(
            outputOf(box, "DESKEW", "in|/|1 " + std::to_string(pixels) + "/|out|0 0 0").records,
            Rows{expected});
    }
}

TEST(Deskew, RefusesSeveralBandsWideLinesAndLatitudesBeyondThePole) {
    const Sandbox box(imageFiles("in", numbered(2, 2, 8193)));
    // The image is one pixel wider than the limit. The later runs take a window of 9 pixels to get
    // past this check and reach the next one.
    expectRefusals(box, "DESKEW", {{"in|/|/|out", "LIMIT IS 8192"}});
    EXPECT_TRUE(failedWith(box.run("DESKEW", "in|1 0 0 -1|1 9/|out"),
                           "THIS ROUTINE ONLY OUTPUTS SINGLE BAND IMAGES\n" + kPlainStop));
    EXPECT_TRUE(succeeded(box.run("DESKEW", "in|/|1 9/|pole|90 0 0")));
    EXPECT_TRUE(refused(box.run("DESKEW", "in|/|1 9/|out|90 1 0"), "-90 TO 90"));
}

}  // namespace
}  // namespace zeltik::test
