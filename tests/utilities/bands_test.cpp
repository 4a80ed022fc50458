// CHANCULL and INTERLACE.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

// Windows count records, not lines, and the last argument of picked lists the records, counted
// from 1, that must remain. With four bands, record r holds band (r - 1) % 4 + 1, so deleting
// bands 2 and 4 keeps records 1, 3, 5, 7, 9 and 11.
TEST(Chancull, DropsTheListedBandsOfEveryLine) {
    for (const int bits : {8, 16}) {
        const Picture picture = numbered(4, 12, 3, bits);
        const Sandbox box(imageFiles("in", picture));
        // A window from record 5 still begins on band 1. One of ten records ends inside the third
        // line, where deleting band 2 drops records 2, 6 and 10. A 0 as the first answer deletes
        // nothing, and listing all four bands leaves no records.
        const std::vector<std::pair<std::string, Picture>> cases{
            {"1 0 0 -1|/|2|4|0", picked(picture, 2, {1, 3, 5, 7, 9, 11})},
            {"5 0 0 -1|/|0", picked(picture, 4, {5, 6, 7, 8, 9, 10, 11, 12})},
            {"1 10 0 -1|/|2|0", picked(picture, 3, {1, 3, 4, 5, 7, 8, 9})},
            {"1 0 0 -1|/|1|2|3|4|0", picked(picture, 1, {})},
        };
        for (const auto& [answers, expected] : cases) {
            EXPECT_EQ(outputOf(box, "CHANCULL", "in|" + answers + "|out"), expected) << answers;
        }
    }
}

TEST(Chancull, AsksAgainUntilTheListRisesWithinTheBands) {
    const Sandbox box(imageFiles("in", numbered(4, 4, 1)));
    const std::string ask = "ENTER BAND TO DELETE  ( 0 - ENDS LOOP)  ";
    const std::string low = " ***   BAND IS LESS THAN OR EQUAL TO PREVIOUS ENTRY   ***\n";
    const std::string high = " ***   BAND IS GREATER THAN HIGHEST CHANNEL   ***\n";
    const std::string heading = " BANDS TO BE DELETED FROM NEW BIL FILE";
    // The first -2 fails against the starting floor of 0, the second 2 against the 2 before it,
    // and 5 against the four bands. A rejected answer does not move the floor, so 4 is still
    // accepted.
    EXPECT_THAT(box.run("CHANCULL", "in|1 0 0 -1|/|-2|2|2|5|4|0|out").screen,
                HasSubstr("\n\n" + ask + low + ask + " " + ask + low + ask + high + ask + " " +
                          ask + heading + "\n          2           4\nDiskio: enter output"));
    EXPECT_THAT(box.log(), HasSubstr(heading + "\r\n           2           4\r\n"));
}

TEST(Chancull, RefusesAWindowOutOfBandOrderAndAThousandthBand) {
    const Sandbox box(imageFiles("in", numbered(4, 12, 1)));
    // With 1001 bands the limit on the list is reached before the bands run out: 999 deletions
    // leave two bands, and a further entry of 1000 is refused.
    box.put("deep", numbered(1001, 1001, 1));
    std::string list;
    for (int band = 1; band <= 999; ++band) list += std::to_string(band) + "|";
    // The first three windows take a single band, start on band 2, and skip records. Each would
    // break the link between a record's position and its band.
    expectRefusals(box, "CHANCULL",
                   {{"in|1 0 0 2|/|0|out", "ALL BANDS"},
                    {"in|2 0 0 -1|/|0|out", "ALL BANDS"},
                    {"in|1 0 1 -1|/|0|out", "ALL BANDS"},
                    {"deep|1 0 0 -1|/|" + list + "1000|0|out", "999"}});
    EXPECT_EQ(outputOf(box, "CHANCULL", "deep|1 0 0 -1|/|" + list + "0|out").bands, 2);
}

TEST(Interlace, PutsTogetherWhatWasSplitIntoBands) {
    for (const int bits : {8, 16}) {
        const Picture picture = noise(bits, 3, 15, 7);
        const Sandbox box(imageFiles("in", picture));
        for (const char* split : {"in|1 0 0 1|/|b1", "in|1 0 0 2|/|b2", "in|1 0 0 3|/|b3"}) {
            EXPECT_TRUE(succeeded(box.run("IMGCLONE", split)));
        }
        // The output name follows the first band's window, because the output takes its width and
        // depth from that window.
        const Result run = box.run("INTERLACE", "3|b1|/|/|out|b2|/|/|b3|/|/");
        EXPECT_EQ(box.image("out"), picture);
        EXPECT_EQ(box.word("out", 14), 16);
        EXPECT_THAT(run.screen, HasSubstr("7\n\nENTER BAND INTERLEAVED OUTPUT FILENAME\n"));
        EXPECT_THAT(run.screen, EndsWith("bands    3]\n"));
    }
}

TEST(Interlace, NoBandsIsNothingToDo) {
    const Result run = Sandbox().run("INTERLACE", "0");
    EXPECT_TRUE(succeeded(run));
    EXPECT_EQ(run.screen, "ENTER NUMBER OF BANDS TO BE INTERLEAVED\n");
}

TEST(Interlace, StopsAtABandThatDoesNotMatchTheFirst) {
    const std::string must = "IT MUST HAVE 3 PIXELS, 2 LINES, 8 BITS\n";
    // The windows differ from the first band in lines, pixels and bits in turn; the absent file
    // fails earlier, when it is opened. By then the output exists and band 1 has been copied.
    for (const auto& [band, ending] : std::vector<std::pair<std::string, std::string>>{
             {"in|2/|/", must}, {"in|/|2/", must}, {"wide|/|/", must}, {"absent", errorStop(12)}}) {
        const Sandbox box(imageFiles("in", numbered(1, 2, 3)));
        box.put("wide", numbered(1, 2, 3, 16));
        EXPECT_TRUE(failedWith(box.run("INTERLACE", "2|in|/|/|out|" + band), ending)) << band;
        EXPECT_EQ(box.word("out", 24), 0);
    }
}

}  // namespace
}  // namespace zeltik::test
