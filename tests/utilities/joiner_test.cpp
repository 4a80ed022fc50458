// JOINER.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

TEST(Joiner, PlacesEachImageBetweenItsFills) {
    struct Case {
        std::string first, second;
        Rows narrow, wide;
    };
    // The first image alone sets the width, 3 + 1 + 1 = 5 in the first case, so the later 9 extra
    // pixels have no effect. A fill of 300 is capped at 255, while -256 becomes 0 in 8 bits and
    // survives in 16. In the last case, offset 9 lies beyond the width of 2, leaving a line of
    // fill 5 kept from the first answer.
    const std::vector<Case> cases{
        {"1 1 7", "0 9 300", {{7, 11, 12, 13, 7}, {11, 12, 13, 255, 255}}, {}},
        {"0 0 0", "2 0 -256", {{11, 12, 13}, {0, 0, 11}}, {{11, 12, 13}, {-256, -256, 11}}},
        {"1 -2 5", "9/", {{5, 11}, {5, 5}}, {}},
    };
    for (const int bits : {8, 16}) {
        const Sandbox box(imageFiles("in", numbered(1, 1, 3, bits)));
        for (const auto& [first, second, narrow, wide] : cases) {
            // An empty wide means that both depths give the same rows.
            EXPECT_EQ(outputOf(box, "JOINER", "1|in|/|/|" + first + "|out|in|/|/|" + second),
                      (Picture{bits, 1, bits == 16 && !wide.empty() ? wide : narrow}));
        }
        EXPECT_THAT(box.log(), HasSubstr("3\r\n             OFFSET =           9\r\n"));
    }
}

TEST(Joiner, OnlyTheLastWindowOfAStackMayEndInsideALine) {
    const Picture picture = numbered(2, 4, 3);
    const Sandbox box(imageFiles("in", picture));
    EXPECT_EQ(outputOf(box, "JOINER", "1|in|3 0 0 -1|/|0 0 0|out|in|1 3 0 -1|/|/"),
              picked(picture, 2, {3, 4, 1, 2, 3}));
    // With nothing appended, no later image can be shifted, so a window that skips records is
    // accepted.
    EXPECT_EQ(outputOf(box, "JOINER", "0|in|2 0 1 -1|/|0 0 0|out"), picked(picture, 2, {2, 4}));
    expectRefusals(box, "JOINER", {{"1|in|1 3 0 -1|/|0 0 0|out", "MULTIPLE OF 2"}});
    EXPECT_TRUE(refused(box.run("JOINER", "1|in|1 0 0 -1|/|0 0 0|out|in|2 0 0 -1|/|/"), "BAND 1"));
}

TEST(Joiner, RefusesWhatWouldNotFitOrNotMatch) {
    const Sandbox box(imageFiles("in", numbered(2, 4, 10, 16)));
    box.put("narrow", numbered(1, 1, 10));
    // Ten 16-bit samples take 20 bytes, so the offset limit is (16384 - 20) / 2 = 8182, even when
    // the window takes one pixel. The last case needs a 64-bit sum, as 10 + 9 + 2147483647
    // overflows 32 bits.
    expectRefusals(box, "JOINER",
                   {{"0|in|/|/|-1 0 0|out", "0 TO 8182"},
                    {"0|in|/|1 1 0|8183 0 0|out", "0 TO 8182"},
                    {"0|in|/|/|0 -10 0|out", "1 TO 8192"},
                    {"0|in|/|/|0 8183 0|out", "1 TO 8192"},
                    {"0|narrow|/|/|9 2147483647 0|out", "1 TO 16384"}});
    EXPECT_EQ(outputOf(box, "JOINER", "0|in|/|/|8182 0 0|out").records[0].back(), 20);
    EXPECT_TRUE(refused(box.run("JOINER", "1|in|/|/|/|a|narrow|/|/|/"), "MUST HAVE 16 BITS"));
    EXPECT_TRUE(refused(box.run("JOINER", "1|in|/|/|/|b|in|1 0 0 -1|/|/"), "AND 1 BANDS"));
}

TEST(Joiner, TheStopCodeTellsWhichImageFailed) {
    const Sandbox box(imageFiles("in", numbered(1, 1, 1)));
    // The code is 21 plus the image's index, so the third image gives 23.
    EXPECT_TRUE(failedWith(box.run("JOINER", "2|in|/|/|/|out|in|/|/|/|absent"), errorStop(23)));
    EXPECT_TRUE(failedWith(box.run("JOINER", "0|in|/|/|/|in"), errorStop(31)));
    // 32768 does not fit a 16-bit sample, so the answer fails while being read, before the cap at
    // 255 applies.
    EXPECT_TRUE(hadSystemError(box.run("JOINER", "0|in|/|/|0 0 32768"), 6100));
    EXPECT_TRUE(succeeded(box.run("JOINER", "-1")));
}

}  // namespace
}  // namespace zeltik::test
