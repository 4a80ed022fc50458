// LINEPATCH.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

TEST(Linepatch, RebuildsEachGroupFromTheLinesAroundIt) {
    const Rows damaged{{10, 13}, {99, 99}, {13, 10}, {0, 255}, {99, 99}, {99, 99},
                       {99, 99}, {255, 0}, {99, 99}, {1, 2},   {3, 4},   {5, 6}};
    // The change from the good line above is cut towards 0 before it is added. From 0 to 255 over
    // four steps gives 63, 127 and 191, and from 255 to 0 it gives 255 - 63 = 192, then 128 and
    // 64.
    const Rows repaired{{10, 13},  {11, 12}, {13, 10}, {0, 255}, {63, 192}, {127, 128},
                        {191, 64}, {255, 0}, {128, 1}, {1, 2},   {3, 4},    {5, 6}};
    for (const int bits : {8, 16}) {
        const Sandbox box(imageFiles("in", {bits, 1, damaged}));
        EXPECT_EQ(outputOf(box, "LINEPATCH", "in|/|/|out|2|1|y|5|3||9|1|y|11|0|N"),
                  (Picture{bits, 1, repaired}));
    }
}

TEST(Linepatch, ALongGapAcrossTheWholeRangeDoesNotOverflow) {
    const Sandbox box(imageFiles(
        "in", drawn(16, 1, 65536, 1, [](int line, int) { return line == 1 ? -32768 : 32767; })));
    EXPECT_EQ(outputOf(box, "LINEPATCH", "in|/|/|out|2|65534|n"),
              drawn(16, 1, 65536, 1, [](int line, int) { return line - 32769; }));
}

TEST(Linepatch, AGroupWithoutGoodLinesAroundItIsTurnedDown) {
    const Picture picture = numbered(1, 6, 2);
    const std::string count =
        "Enter number of consecutive Bad Lines starting at Scanline      4 :  ";
    const std::string pastEnd = "Bad Scanline ENTERED is PAST End of File          6";
    for (const auto& [group, lines] : std::map<std::string, std::string>{
             {"1", "Bad Scanline ENTERED must be GREATER than scanline          1"},
             {"6", pastEnd},
             {"4|3", count + " " + pastEnd},
             {"4|2147483647", count + " " + pastEnd},
             {"4|-1", count + " Number of Bad Lines ENTERED must be 0 or MORE"},
         }) {
        const Sandbox box(imageFiles("in", picture));
        EXPECT_THAT(box.run("LINEPATCH", "in|/|/|out|" + group + "|n").screen,
                    HasSubstr("*\n\nEnter first Bad Scanline:   " + lines +
                              "\nEnter more Bad Scanlines (Y/N):  <y> default:   Diskio(2):out"));
        // A refused group leaves no trace: the output equals the input, and the log names no bad
        // scanline.
        EXPECT_EQ(box.image("out"), picture);
        EXPECT_THAT(box.log(), Not(HasSubstr("bad scanline")));
    }
}

TEST(Linepatch, TakesAHundredGroups) {
    const Sandbox box(imageFiles("in", numbered(1, 110, 1)));
    std::string groups;
    for (int line = 2; line <= 101; ++line) groups += std::to_string(line) + "|0|y|";
    EXPECT_THAT(box.run("LINEPATCH", "in|/|/|out|" + groups + "105|1|n").screen,
                HasSubstr("105 :   TOO MANY groups"));
    // The closing message follows group 101 directly, so the refused group at 105 was not logged.
    EXPECT_THAT(box.log(), HasSubstr(" bad scanline         101;  number of lines           0\r\n"
                                     "              output file closed:"));
}

TEST(Linepatch, HasItsOwnStopCodes) {
    const Sandbox box(imageFiles("in", numbered(1, 2, 1), {{24, 5}}));
    EXPECT_TRUE(failedWith(box.run("LINEPATCH", "absent"), errorStop(1)));
    // The output has the name of the input image.
    EXPECT_TRUE(failedWith(box.run("LINEPATCH", "in|/|/|in"), errorStop(2)));
    EXPECT_TRUE(failedWith(box.run("LINEPATCH", "in|/|/|out|2|1|n"), errorStop(6)));
}

}  // namespace
}  // namespace zeltik::test
