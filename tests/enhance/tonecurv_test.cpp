// TONECURV.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

TEST(Tonecurv, TheTableJoinsItsPairs) {
    struct Case {
        std::string pairs;
        Row in, out;
    };
    // Inputs outside the pairs take the nearest end's output, so a single pair gives a constant.
    // The pair -5 -9 counts as 0 0. Pairs may run backwards: a later segment replaces the inputs
    // after its start, so 50 keeps its 50 while 51 becomes 198.
    for (const Case& curve : std::vector<Case>{
             {"2|0 0|10 7",
              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 32767},
              {1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 7}},
             {"2|0 10|2 7", {-25536, 0, 1, 2}, {10, 10, 8, 7}},
             {"1|100 50", {0, 100, 32767}, {50, 50, 50}},
             {"2|-5 -9|2 1", {0, 1, 2}, {0, 1, 1}},
             {"4|0 0|100 100|50 200|150 0", {50, 51, 100, 149, 150}, {50, 198, 100, 2, 0}},
             {"4|0 0|4 4|4 100|8 104", {4, 5}, {4, 101}},
             {"2|0 32767|32767 0", {0, 1, 32767}, {32767, 32766, 0}},
         }) {
        const Sandbox box(imageFiles("in", {16, 1, {curve.in}}));
        EXPECT_EQ(outputOf(box, "TONECURV", "in|/|/|out|" + curve.pairs + "|N").records,
                  Rows{curve.out})
            << curve.pairs;
    }
}

TEST(Tonecurv, EachPassHasItsOwnPairsAndRunHeader) {
    const Sandbox box(imageFiles("in", {8, 2, {{0, 5}, {10, 255}}}));
    // Numbers are paired across line ends and the rest of a line after a full pair is skipped,
    // which gives 0 -3 and 10 1000. The lone 77 makes no pair.
    box.write("map", "0 -3 ignored\n10\n1000\n77\n");
    // The slash in 5/ ends the answer early, so the second pair keeps the output 1000 it had in
    // the first pass. That is why 5 maps to 1000 in the second image.
    const Result run =
        box.run("TONECURV", "in|1 0 0 -1|/|stretched1|0|map||in|/|/|second|2|0 4|5/|n");
    // The -3 is raised to 0 before the pairs are joined: 5 gives 500, where a line from -3 would
    // give about 498. The log still shows -3.
    EXPECT_EQ(box.image("stretched1"), (Picture{16, 2, {{0, 500}, {1000, 1000}}}));
    EXPECT_EQ(box.image("second"), (Picture{16, 1, {{4, 1000}}}));

    EXPECT_THAT(run.screen, HasSubstr("filename\n\nHOW MANY MAPPING PAIRS ?  0=TEXT FILE /\n"
                                      "NAME OF FILE CONTAINING PAIRS?\n"
                                      "*** FAST STRETCH BEGINS ***\n\n\nDiskio(2):stretched1"));
    EXPECT_THAT(run.screen, HasSubstr("]\n\n\nPROCESS ANOTHER FILE /\n\n\n"
                                      "** BEGIN STRETCH NO.  2 **\n\n\nDiskio: enter input"));
    EXPECT_THAT(run.screen, HasSubstr("/\n\nINPUT MAPPING PAIRS, ONE PAIR PER LINE. \n\n*** FAST"));
    // The log has room for eight characters of a file name, so stretched1 is cut and in is padded.
    EXPECT_THAT(box.log(), HasSubstr(" PAIRS FROM FILEmap" + repeated(" ", 47) +
                                     "\r\n  WITH    2 MAP PAIRS\r\n\r\n\r\n"
                                     "     FILE stretche CREATED FROM FILE in      \r\n\r\n"
                                     "     NUMBER OF MAPPING PAIRS USED     2\r\n\r\n"
                                     "                         INPUT    MAPS TO    OUTPUT\r\n\r\n"
                                     "                             0                   -3\r\n"
                                     "                            10                 1000\r\n"));
    EXPECT_THAT(box.log(), HasSubstr("]\r\n \r\n \r\n ZELTIK PC IMAGE"));
}

TEST(Tonecurv, NeedsOneTo256GoodPairs) {
    const auto runWith = [](const std::string& answers, const std::string& table = "") {
        const Sandbox box(imageFiles("in", numbered(1, 1, 1)));
        box.write("map", table);
        return box.run("TONECURV", "in|/|/|out|" + answers + "|n");
    };
    // The lone 2 after 256 full pairs is left out of the count; otherwise this table would be over
    // the limit.
    EXPECT_TRUE(succeeded(runWith("0|map", repeated("1 1\n", 256) + "2")));
    // A table with only the number 5 holds no full pair and is refused like a count out of range.
    for (const Result& run : {runWith("-1"), runWith("257"), runWith("0|map", "5"),
                              runWith("0|map", repeated("1 1\n", 257))}) {
        EXPECT_TRUE(refused(run, "1 TO 256"));
    }
    // 40000 does not fit a signed 16-bit number, so reading the table fails before the count of
    // pairs matters.
    EXPECT_TRUE(hadSystemError(runWith("0|map", "1 1\n2 40000"), 6100));
    EXPECT_TRUE(failedWith(runWith("0|absent"),
                           " UNABLE TO OPEN TABLE FILE.  STATUS =        6416\n" + errorStop(255)));
}

}  // namespace
}  // namespace zeltik::test
