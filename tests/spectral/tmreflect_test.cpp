// TMREFLECT.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

// Runs TMREFLECT on scripted answers and compares the text it puts on the screen. The answers are
// one of three numbered choices, the satellite, the solar elevation and whether to run again. The
// same report is checked in two forms: sent to a file it is laid out with blanks and empty lines,
// while on a terminal escape sequences set the positions and the reverse video.
TEST(Tmreflect, ASavedReportHasTheRowsOfTheScreen) {
    const Result run = Sandbox().run("TMREFLECT", "1|5|90|yes");
    EXPECT_TRUE(succeeded(run));
    EXPECT_THAT(run.screen,
                StartsWith("    " + repeated("▄", 71) + "\n    █" + repeated(" ", 69) + "█\n"));
    EXPECT_THAT(run.screen,
                HasSubstr("\n                         T H E M A T I C   M A P P E R\n\n"
                          "                             SATELLITE = LANDSAT 5 \n"
                          "                             SOLAR ELEVATION = 90 \n"
                          "                         ACQUIRED PRIOR TO AUGUST 1983\n\n"
                          "                        REFLECTANCE CALIBRATION FACTORS\n\n"
                          "                   BAND            ALPHA              BETA\n\n"
                          "                    1              1.0069            -2.4401\n"));
    // The 29 blanks put the question in column 30, where the terminal gets it by a cursor
    // position. The report ends here although the answer was "yes", so that word does not start
    // another run.
    EXPECT_THAT(run.screen, EndsWith("\n\n\nTYPE: Shift+PrtSc FOR PRINTER OUTPUT\n\n" +
                                     repeated(" ", 29) + "ANOTHER RUN? (Y/N)\n? \n"));
    EXPECT_THAT(run.screen, Not(HasSubstr("\x1b")));
}

TEST(Tmreflect, NumbersTakeTheirShortestForm) {
    // Up to seven digits are shown, without a zero before the point: 12345678 needs eight and is
    // rounded to 1.234568E+07. 1e-7 fits in seven decimals, but 1.5e-7 would need eight and takes
    // an exponent. The factors are divided by the sine of the elevation, so a sun at 0 leaves no
    // finite number, and the % marks a value too wide for its column.
    for (const auto& [answers, text] : std::map<std::string, std::string>{
             // 1000 (2.0 / 255) 3.14159 / 21.91 = 1.12460, and twice that with the sun at 30.
             {"2|3|90", "  5              1.1246             0.0000\n"},
             {"2|4|30", "  5              2.2492             0.0000\n"},
             // 1000 (20.55 / 255) 3.14159 / 155.7 = 1.62604;
             // 1000 (-0.12) 3.14159 / 155.7 = -2.42126.
             {"3|5|-90", "  3             -1.6260             2.4213\n"},
             {"3|5|0", "  1           %"},
             {"1|0|35.5", "LANDSAT 0 \n                             SOLAR ELEVATION = 35.5 \n"},
             {"1|-.5|1", "LANDSAT-.5 \n"},
             {"1|12345678|1", "LANDSAT 1.234568E+07 \n"},
             {"1|1e8|1", "LANDSAT 1E+08 \n"},
             {"1|1e-7|1", "LANDSAT .0000001 \n"},
             {"1|1.5e-7|1", "LANDSAT 1.5E-07 \n"},
         }) {
        EXPECT_THAT(Sandbox().run("TMREFLECT", answers + "|n").screen, HasSubstr(text));
    }
}

TEST(Tmreflect, BadAnswersAreAskedAgainAndARestartStartsAfresh) {
    const Sandbox box;
    const std::string once = box.run("TMREFLECT", "1|5|45|").screen;
    // Blanks around the y do not matter. The second report must equal the first to the last
    // character, so nothing may carry over from one run to the next.
    EXPECT_EQ(box.run("TMREFLECT", "1|5|45| y |1|5|45|n").screen, once + once);
    // 2.5 is a number but not one of the choices, so it leads to a restart after ENTER and not to
    // a repeat of the same question.
    EXPECT_THAT(box.run("TMREFLECT", "2.5||1|5|45|n").screen,
                EndsWith("3)? \n\nSELECTED NUMBER IS NOT ONE OF THE CHOICES - TRY AGAIN\n"
                         "TYPE ENTER TO RESTART? \n" +
                         once));
    // A word is no number and "4,5" is one value too many. Each repeats only the question at hand,
    // and the first answer is kept.
    EXPECT_THAT(box.run("TMREFLECT", "1|five|4,5|5|45|n").screen,
                HasSubstr(repeated("Redo from start\nENTER LANDSAT 4 OR 5 (4 or 5)? \n", 2)));
}

TEST(Tmreflect, ATerminalGetsPositionsAndReverseVideo) {
    const std::string screen = Sandbox().run("TMREFLECT", "1|5|45|n", {.onTerminal = true}).screen;
    EXPECT_THAT(screen, HasSubstr("\x1b[2J"));
    EXPECT_THAT(screen, HasSubstr("\x1b[7mReady Printer?\x1b[0m"));
    // The sequence names row 19 and column 20, both counted from 1, and has to come directly
    // before its text.
    EXPECT_THAT(screen, HasSubstr("\x1b[19;20HENTER LANDSAT"));
    EXPECT_THAT(screen, EndsWith("OUTPUT\x1b[0m\n\x1b[21;30HANOTHER RUN? (Y/N)\n? "));
}

}  // namespace
}  // namespace zeltik::test
