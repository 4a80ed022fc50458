// LABMATCH, CALMERGE, COLJOIN and GAINAPPLY.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

/// A calibration file whose offsets are 0, from the gains' fields.
std::string gainLines(const std::vector<std::string>& gains) {
    std::string text;
    for (const std::string& gain : gains) {
        // A gain may have at most 21 characters, since the subtraction is unsigned and a longer
        // one would wrap round to a huge count.
        text += std::string(21 - gain.size(), ' ') + gain + "        .00000000E+00\r\n";
    }
    return text;
}

TEST(Calibration, TheChainTakesASiteToItsLaboratoryValues) {
    const Sandbox box(imageFiles("in", numbered(3, 9, 4)));
    box.write("lab", "450 .123\n550 .5\n650 .987\n");
    EXPECT_TRUE(succeeded(box.run("LABMATCH", "in|/|/|2 3|0 0|lab|gains")));
    // Averaging the same file with itself must give the gains back unchanged, so the results below
    // can still be worked out from the laboratory values.
    EXPECT_TRUE(succeeded(box.run("CALMERGE", "3|gains|y|gains|n|mean")));
    const Rows rows = outputOf(box, "GAINAPPLY", "in|1 0 0 -1|/|mean|out").records;
    // With three bands the second scanline is rows 3 to 5, and pixel 3 has index 2. A laboratory
    // value of 1 is stored as 20000, so .123 becomes 2460. The tolerance of 1 allows for the
    // rounded gains and for cutting off the fraction.
    EXPECT_NEAR(rows[3][2], 2460, 1);
    EXPECT_NEAR(rows[4][2], 10000, 1);
    EXPECT_NEAR(rows[5][2], 19740, 1);
}

TEST(Labmatch, AGainIsTheLaboratoryValueOverTheSitesMean) {
    const Sandbox box(imageFiles("in", {16, 3, {{100, 120}, {5, -5}, {-1, -3}}}));
    box.write("lab", "1 .55\n2 .5\n3 .5\n");
    // The pair 0 7 ends the list of sites, as a scanline of 0 is enough. Band 1 has the mean (100
    // + 120) / 2 = 110 and the gain .55 / 110 = .005. Band 2 has the mean 0, for which the gain is
    // 0 and not a division by zero. Band 3 gives .5 / -2 = -.25.
    EXPECT_TRUE(succeeded(box.run("LABMATCH", "in|/|/|1 1|1 2|0 7|lab|out")));
    EXPECT_EQ(box.read("out"), gainLines({".50000000E-02", ".00000000E+00", "-.25000000E+00"}));
    EXPECT_THAT(box.log(), EndsWith(" SCANLINE, PIXEL COORDINATE CALIBRATION SITE\r\n"
                                    "           1           1\r\n           1           2\r\n"));
}

TEST(Labmatch, ASiteCountsLinesAndPixelsOfTheWindow) {
    struct Case {
        std::string answers;
        int firstSample;
        Words header = {};
    };
    // A sample shows its own place as ten times its record plus its pixel. With two bands scanline
    // 2 starts at record 3, so the site 2 5 reads 35 and, for the second band, 45. In the last
    // case the header puts the first record at 2, which moves the site 2 1 from 31 to 41.
    for (const Case& site : std::vector<Case>{
             {"1 0 0 2|/|2 5", 35},
             {"1 0 1 2|2 0 1|2 2", 54},
             {"4 0 0 -1|/|1 1", 31},
             {"1 0 1 -1|1 0 1|2 1", 51},
             {"1 0 0 -1|1 0 1|3 1", 31},
             {"/|/|2 1", 41, {{18, 2}, {24, 4}}},
         }) {
        const Sandbox box(imageFiles("in", numbered(2, 8, 5), site.header));
        // The laboratory values are the samples that should be found, so both gains come out as
        // exactly 1 only if the right record and pixel were read.
        box.write("lab", "0 " + std::to_string(site.firstSample) + "\n0 " +
                             std::to_string(site.firstSample + 10));
        EXPECT_TRUE(succeeded(box.run("LABMATCH", "in|" + site.answers + "|0 0|lab|out")));
        EXPECT_EQ(box.read("out"), gainLines({".10000000E+01", ".10000000E+01"})) << site.answers;
    }
}

TEST(Labmatch, ASiteThatCannotBeReadWholeIsTurnedDown) {
    // The image has four scanlines of five pixels. A window of seven records leaves scanline 4
    // without its second band, so that site is refused as well. Coordinates near the largest
    // integer must not wrap round into the image.
    for (const std::string site :
         {"/|/|-1 1", "/|/|5 1", "/|/|2147483647 1", "/|/|1 6", "/|/|1 -1", "1 7 0 -1|/|4 1",
          "1 0 0 -1|1 0 1|2 1", "1 0 2147483647 -1|1 0 2147483647|2147483647 1"}) {
        const Sandbox box(imageFiles("in", numbered(2, 8, 5)));
        EXPECT_TRUE(failedWith(box.run("LABMATCH", "in|" + site + "|0 0"),
                               "AGAIN\nENTER IMAGE SCANLINE, PIXEL COORDINATE (0 0 - ENDS LOOP) \n"
                               "NO calibration sites entered\n"))
            << site;
        // The log ends with the heading and no coordinates under it, so a refused site leaves no
        // trace in the list.
        EXPECT_THAT(box.log(), EndsWith("CALIBRATION SITE\r\n"));
    }
}

TEST(Labmatch, StopsAtItsLimitsAndAtBadFiles) {
    const Sandbox box(imageFiles("in", {8, 1, {{1, 0}}}));
    box.put("deep", numbered(1025, 1025, 1));
    box.write("titles", "nm value\n1 1\n");
    box.write("huge", "1 3e38\n");
    // Exactly 1024 sites are accepted: that run gets as far as opening the laboratory file, while
    // one site more stops it earlier.
    expectRefusals(box, "LABMATCH",
                   {{"deep|/|/", "LIMIT IS 1024"},
                    {"in|/|/|" + repeated("1 1|", 1025), "LIMIT IS 1024"},
                    {"in|/|/|" + repeated("1 1|", 1024) + "0 0|absent", "OPEN I/O ERROR"}});
    // A line of titles is no number and fails the reading. In "huge" the mean of 1 and 0 is .5,
    // and 3e38 / .5 = 6e38 is more than a float can hold, so the failure comes when the gain is to
    // be written.
    for (const auto& [answers, error] : std::map<std::string, std::string>{
             {"titles", " ERROR READING ASCII LAB SPECTRA"},
             {"huge|out", " ERROR WRITING ASCII OUTPUT CALIBRATION FILE"}}) {
        EXPECT_TRUE(failedWith(box.run("LABMATCH", "in|/|/|1 1|1 2|0 0|" + answers),
                               error + "\n" + kPlainStop));
        EXPECT_THAT(box.log(), EndsWith(error + "\r\n"));
    }
}

TEST(Gainapply, ScalesTruncatesAndLimits) {
    const Sandbox box(imageFiles("in", {16, 1, {{0, 1, 64, 200, -25536}}}));
    // The gain 0.0078125 is 1/128, so 64 becomes .5 and is stored as 10000, and 1 becomes 156.25,
    // cut to 156. Results outside 0 to 20000 are set to the nearer limit, which holds even where
    // the product overflows: -25536 times -1e308 ends at 20000.
    for (const auto& [constants, row] : std::map<std::string, Row>{
             {"0.0078125 0", {0, 156, 10000, 20000, 0}},
             {"1.5 -0.5", {0, 10000, 20000, 20000, 0}},
             {"-.0078125 2", {20000, 19843, 10000, 0, 20000}},
             {"-1e308 0.5", {0, 0, 0, 0, 20000}},
         }) {
        box.write("constants", constants);
        EXPECT_EQ(outputOf(box, "GAINAPPLY", "in|/|/|constants|out").records, Rows{row})
            << constants;
    }
}

TEST(Gainapply, BandsTakeTheirLinesInTurnAndASingleBandTheFirst) {
    const Sandbox box(imageFiles("in", {8, 2, {{1}, {1}, {2}, {2}}}));
    box.write("constants", ".25 0\n.125 .5\n");
    // The window holds three records, so the two lines of constants are used in the order first,
    // second, first: .25 * 1 is stored as 5000, .125 * 1 + .5 as 12500 and .25 * 2 as 10000.
    EXPECT_EQ(outputOf(box, "GAINAPPLY", "in|1 3 0 -1|/|constants|out"),
              (Picture{16, 2, {{5000}, {12500}, {10000}}}));
    EXPECT_THAT(
        box.run("GAINAPPLY", "in|1 0 0 2|/|constants|out").screen,
        HasSubstr("filename\n    5000.000000000000000   0.000000000000000E+000\nDiskio: end"));
    // Every second record from the first is band 1 alone, so both take the first line of constants
    // and the second is not applied.
    EXPECT_EQ(box.image("out"), (Picture{16, 1, {{5000}, {10000}}}));
}

TEST(Gainapply, StopsRatherThanMisplaceAGain) {
    const Sandbox box(imageFiles("in", numbered(2, 4, 1)));
    box.put("deep", numbered(257, 257, 1));
    box.write("one", "1 0\n");
    // Constants are matched to records by counting from band 1, so a window over all bands that
    // starts at band 2 would give each record its neighbour's gain.
    expectRefusals(box, "GAINAPPLY",
                   {{"in|2 0 0 -1|/", "BAND 1"},
                    {"deep|1 0 0 -1|/", "LIMIT IS 256"},
                    {"in|/|/|absent", "CALIBRATION FILENAME I/O ERROR"}});
    // The limit is on the gains needed, not on the depth of the image: one band out of 257 needs a
    // single line of constants.
    EXPECT_EQ(outputOf(box, "GAINAPPLY", "deep|/|/|one|out").bands, 1);
    EXPECT_TRUE(failedWith(box.run("GAINAPPLY", "in|/|/|one|in"), errorStop(3)));
    // Two bands need two lines of constants, and the file has one.
    EXPECT_TRUE(failedWith(box.run("GAINAPPLY", "in|1 0 0 -1|/|one|out"),
                           "\nERROR READING ASCII CALIBRATION FILE\n" + kPlainStop));
}

TEST(Calmerge, AveragesBandByBand) {
    // A gain and its offset may stand on different lines, and what follows them on the line is
    // ignored, as the 9 shows. The word "more" is not reached, because only three bands are asked
    // for. Band 1 gives (.1 + .3) / 2 = .2.
    const Sandbox box{{"a", ".1 0\n.2 0\n.3 0\nmore"}, {"b", ".3,0\n.4\n0\n.5 0 9"}};
    EXPECT_EQ(box.run("CALMERGE", "3|a|Y|b||out").screen,
              "HOW MANY BANDS (BIL) IN THIS FILE " +
                  repeated(" ASCII CALIBRATION INPUT FILE =  READ ANOTHER ASCII FILE (Y/N): ", 2) +
                  " \nASCII CALIBRATION OUTPUT FILE = \n" + kPlainStop);
    EXPECT_EQ(box.read("out"), gainLines({".20000000E+00", ".30000000E+00", ".40000000E+00"}));
    // With -1 bands nothing is read from the 32 files, so the run goes through the limit on files
    // and leaves an empty result.
    EXPECT_THAT(box.run("CALMERGE", "-1|" + repeated("a|y|", 32) + "empty").screen,
                HasSubstr(" MAX NUMBER OF FILES ENTERED (32), PROCESSING CONTINUES\n\nASCII"));
    EXPECT_EQ(box.read("empty"), "");
}

TEST(Calmerge, NoValueThatIsNotFiniteGetsThrough) {
    const Sandbox box{{"nan", "NaN 0\n"}, {"huge", "1 0\n3e38 0\n"}};
    expectRefusals(box, "CALMERGE", {{"1025", "LIMIT IS 1024"}, {"1|absent", "OPEN I/O ERROR"}});
    EXPECT_TRUE(
        failedWith(box.run("CALMERGE", "1|nan"), " ERROR READING ASCII FILE\n" + kPlainStop));
    // Twice 3e38 is 6e38, past the largest float of about 3.4e38. The sum of band 2 is therefore
    // not finite and is refused on writing, after band 1 has already gone out as (1 + 1) / 2.
    EXPECT_TRUE(failedWith(box.run("CALMERGE", "2|huge|y|huge|n|out"),
                           " ERROR WRITING ASCII FILE\n" + kPlainStop));
    EXPECT_EQ(box.read("out"), gainLines({".10000000E+01"}));
}

TEST(Coljoin, JoinsUntilAFileEndsButANonNumberIsNoEnd) {
    // Only the first number of a line counts, and the blank line is skipped, so "x" yields 1, -2
    // and 3. The other two files give two zeros each before one ends and the other meets a word.
    const Sandbox box{{"x", "1 9\n\n-2\n3\n"}, {"short", "0\n0"}, {"bad", "0\n0\nword\n"}};
    const std::string count = " END OF FILE, # OF RECORDS =    2\n";
    const Result run = box.run("COLJOIN", "x|short|a");
    EXPECT_TRUE(succeeded(run));
    EXPECT_THAT(run.screen, EndsWith(count + kPlainStop));
    EXPECT_TRUE(failedWith(box.run("COLJOIN", "x|bad|b"),
                           count + "ERROR READING ASCII FILE\n" + kPlainStop));
    // The rows joined before the error stay in the file, so both runs leave the same two.
    for (const char* name : {"a", "b"}) {
        EXPECT_EQ(box.read(name), gainLines({".10000000E+01", "-.20000000E+01"}));
    }

    // PRN leads to this file, so the link makes the printer fail on writing although the name can
    // be opened.
    box.linkToFullDevice("ZELTIK.PRN");
    EXPECT_TRUE(
        failedWith(box.run("COLJOIN", "x|x|PRN"), "=  ERROR WRITING ASCII FILE\n" + kPlainStop));
}

}  // namespace
}  // namespace zeltik::test
