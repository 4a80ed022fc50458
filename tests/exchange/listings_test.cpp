// DNLIST, PROFILER and HALFTONE.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

using namespace std::string_literals;

TEST(Dnlist, TheLayoutFollowsTheSampleWidthAndTheDevice) {
    const auto lines = [](const std::string& start, const std::string& field, const Row& counts) {
        std::string text;
        for (const int count : counts) text += start + repeated(field, count) + "\r\n";
        return text;
    };
    // An 8-bit sample takes 4 columns and a 16-bit one 6, so a line of 72 columns holds 18 or 12
    // of them. PRN in capitals gets wider lines of 32 or 21 samples, although both spellings write
    // to the same file. Only the ordinary file has a blank in front of each line.
    const std::vector<std::array<std::string, 3>> cases{
        {"list", "list", lines(" ", " 200", {18, 18, 4}) + lines(" ", "-25536", {12, 12, 1})},
        {"PRN", "ZELTIK.PRN", lines("", " 200", {32, 8}) + lines("", "-25536", {21, 4})},
        {"prn", "ZELTIK.PRN", lines("", " 200", {18, 18, 4}) + lines("", "-25536", {12, 12, 1})},
    };
    for (const auto& [device, file, text] : cases) {
        const Sandbox box(imageFiles("narrow", {8, 1, {Row(40, 200)}}));
        box.put("wide", {16, 1, {Row(25, -25536)}});
        // The y asks for another listing in the same run, so both images go to one output.
        EXPECT_TRUE(succeeded(box.run("DNLIST", device + "|narrow|/|/|y|wide|/|/|n")));
        EXPECT_EQ(box.read(file), text);
    }
}

TEST(Dnlist, AsksForTheImageUntilOneOpensAndListsItOnTheScreen) {
    const Sandbox box(imageFiles("in", numbered(1, 2, 2)));
    EXPECT_THAT(box.run("DNLIST", "CON|absent|in|9/|/|in|/|/|").screen,
                EndsWith("2\n  11  12\n  21  22\nDiskio: end of file on in              \n"
                         "ANOTHER DNLIST?\nDNLIST\n"));
}

TEST(Profiler, OnePixelInAllBandsIsItsSpectrum) {
    const Sandbox box(imageFiles("in", numbered(3, 6, 4, 16)));
    const Result run = box.run("PROFILER", "absent|in|4 3 0 -1|2 1 0|out");
    EXPECT_TRUE(succeeded(run));
    EXPECT_THAT(run.screen,
                EndsWith("OUTPUT FILENAME: \nDiskio: end of file on in              \n"));
    EXPECT_EQ(box.read("out"), "      1    42\r\n      2    52\r\n      3    62\r\n");
    // The first run has left a file named out, and an existing output is not overwritten.
    EXPECT_TRUE(hadSystemError(box.run("PROFILER", "in|/|/|out"), 6415));
}

TEST(Profiler, ARunningNumberBeyondSixDigitsIsAsterisks) {
    // 125 lines of 8000 samples make 1000000, one more than six digits can show.
    const Sandbox box(imageFiles("in", {8, 1, Rows(125, Row(8000, 7))}));
    EXPECT_TRUE(succeeded(box.run("PROFILER", "in|/|/|out")));
    EXPECT_TRUE(box.read("out").ends_with(" 999999     7\r\n ******     7\r\n"));
}

const std::string kLineSpacing = "\033A\004";

TEST(Halftone, SendsAStripOfCellsForEachPictureLine) {
    // Each pixel is a cell of four bytes with four dots in each. The count after the K is in
    // bytes, low byte first: 2 pixels give 8, and 100 pixels give 400 = 144 + 256, written \220\1.
    // The suffix s is needed because the text contains zero bytes.
    const std::string twoLines =
        "\033K\010\0\17\17\17\17\0\0\0\0\r\n\033K\010\0\5\11\5\6\17\17\17\17\r\n"s;
    // Numbers may be separated by commas, blanks or line ends, and a picture line may continue on
    // the next text line. In the third case 40 leaves two dots of its cell blank and 41 leaves
    // three. The values -8 and 264 are the outermost ones accepted.
    const std::vector<std::array<std::string, 3>> cases{
        {"2", "0 255\r\n128 8", twoLines},
        {"2", "0,255,128\n8\n \n\n", twoLines},
        {"4", "40 41 -8 264", "\033K\020\0\16\17\13\17\17\16\7\13\17\17\17\17\0\0\0\0\r\n"s},
        {"100", repeated("0 ", 100), "\033K\220\1" + repeated("\17", 400) + "\r\n"},
        {"1", "", ""},
    };
    for (const auto& [pixels, text, strips] : cases) {
        const Sandbox box{{"text", text}};
        EXPECT_TRUE(succeeded(box.run("HALFTONE", pixels + "|text")));
        EXPECT_EQ(box.read("ZELTIK.PRN"), kLineSpacing + strips + "\r\n");
    }
}

TEST(Halftone, NothingOfABadPictureLineIsSent) {
    // The file starts with one good picture line of two pixels, and the fault lies in the second.
    // A missing number gives 6501, a word 6101 and a value outside -8 to 264 gives 6100.
    for (const auto& [rest, status] :
         std::map<std::string, int>{{"0", 6501}, {"0 x", 6101}, {"0 265", 6100}, {"-9 0", 6100}}) {
        const Sandbox box{{"text", "0 0 " + rest}};
        const Result run = box.run("HALFTONE", "2|text");
        EXPECT_TRUE(hadSystemError(run, status));
        EXPECT_THAT(run.errors, HasSubstr("HALFTONE"));
        // The strip of the first line stays in the output, but the line end that closes a complete
        // run is absent.
        EXPECT_EQ(box.read("ZELTIK.PRN"),
                  kLineSpacing + "\033K\010\0"s + repeated("\17", 8) + "\r\n");
    }
}

TEST(Halftone, AsksUntilTheWidthIsUsableAndWaitsAfterAnErrorOnlyAtATerminal) {
    const Sandbox box;
    const std::string question = "# of pixels/line  (max 120) = ? \n";
    const std::string dialogue =
        repeated(question + "Redo from start\n", 4) + question + "Filename = ? \n";
    // The first four widths are refused and 120 is the largest allowed. The empty answer at the
    // end serves as the key press when there is a terminal.
    const std::string answers = "0|121|2.5|x|120|absent|";
    EXPECT_EQ(box.run("HALFTONE", answers).screen, dialogue);

    const Result run = box.run("HALFTONE", answers, {.onTerminal = true});
    EXPECT_TRUE(hadSystemError(run, 6416));
    EXPECT_EQ(run.screen, dialogue + "Hit any key to return to system\n");
    // The text file is opened before any printer output is created, so a wrong name leaves no file
    // behind.
    EXPECT_FALSE(box.has("ZELTIK.PRN"));
}

}  // namespace
}  // namespace zeltik::test
