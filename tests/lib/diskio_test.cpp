// Opening, windows, transfers and closing.
#include <sstream>

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

/// The probe's lines of outcome, position and first byte, separated by '|'.
std::string probe(const Sandbox& box, const std::string& answers) {
    std::istringstream screen(box.run(DISKIO_PROBE, answers).screen);
    std::string results;
    for (std::string line; std::getline(screen, line);) {
        // The probe writes a blank before the equals sign, which controls the line feed and is not
        // shown. The other lines are Diskio's own dialogue and are left out.
        if (line.starts_with('=')) results += line.substr(1) + '|';
    }
    return results;
}

TEST(Diskio, ACopyShowsLogsAndStoresExactlyThis) {
    const Sandbox box(imageFiles("scene", numbered(1, 100, 512)));
    // Of 40 lines every second one is taken, which leaves 20. Of 300 pixels every third one is
    // taken, which leaves 100.
    const Result run = box.run("IMGCLONE", "scene|11 40 1 1|101 300 2|out");
    EXPECT_EQ(run.screen,
              "SET BAND NO. TO -1 TO COPY ALL BANDS\n"
              "Diskio: enter input filename\n"
              "Diskio(2):scene           [lines/band   100 pixels   512 bytesize  8 bands    1]\n"
              "enter 1st scanline, no. lines/band, skips, band: \n"
              "enter 1st pixel, no. pixels, skips: \n"
              "input file scene            opened:\n"
              "window                    band   1st   no.  skip actual\n"
              "lines                        1    11    40     1     20\n"
              "pixels                           101   300     2    100\n"
              "Diskio: enter output filename\n"
              "Diskio: end of file on scene           \n"
              "Diskio(2):out             [lines/band    20 pixels   100 bytesize  8 bands    1]\n"
              "Stop - Program terminated.\n");
    EXPECT_EQ(
        box.log(),
        " \r\n \r\n ZELTIK PC IMAGE PROCESSING SYSTEM - K. V. B. N.\r\n"
        "   MM/DD/YYYY  hh:mm:ss  ---- =========== IMGCLONE =========== ----\r\n"
        " input file scene            opened:\r\n"
        " window                    band   1st   no.  skip actual\r\n"
        " lines                        1    11    40     1     20\r\n"
        " pixels                           101   300     2    100\r\n"
        "              output file closed:\r\n"
        " Diskio(2):out             [lines/band    20 pixels   100 bytesize  8 bands    1]\r\n");
    // The words are numbered from Parameter as 1, and the file name fills words 8 to 11. Word 14,
    // the current record, is therefore 21 after 20 records. Other tests change or read header
    // words by these numbers.
    EXPECT_EQ(
        box.read("out/header"),
        "Image ProcSys:  ZELTIK\r\nParameter:          0\r\nNo. pixels:       100\r\n"
        "No. scanlines:     20\r\nFirst pixel:        1\r\nFirst scanline:     1\r\n"
        "Pixel skip:         0\r\nScanline skip:      0\r\nFile name:      out             \r\n"
        "reclen in bytes:  100\r\nno. of bands:       1\r\ncurrent rec no.:   21\r\n"
        "word no. 15         0\r\nword no. 16         0\r\nword no. 17         0\r\n"
        "band 1st line:      1\r\nband increment:     1\r\nvolume name          \r\n"
        "word no. 21         1\r\nword no. 22         0\r\nno. pixels/line:  100\r\n"
        "no. recs/file:     20\r\nbits/pixel:         8\r\nno.last scl/win:   20\r\n"
        "no.last pxl/win:  100\r\nword no. 28:        1\r\nword no. 29:        0\r\n"
        "word no. 30:        0\r\n");
}

TEST(Diskio, AWindowDeliversItsRecordsAndPixels) {
    struct Case {
        std::string answers;
        int bands;
        Row records, pixels;
        Words header = {};
    };
    const std::vector<Case> cases{
        {"/|/", 1, {1, 4, 7, 10}, {1, 2, 3, 4, 5}},
        {"2 99 0 2|2 99 0", 1, {5, 8, 11}, {2, 3, 4, 5}},
        {"0 0 1 9|0 4 2", 1, {3, 9}, {1, 4}},
        {"1 1 0 0|9 0 0", 1, {1}, {5}},
        {"4 6 0 -1|3 0 1", 3, {4, 5, 6, 7, 8, 9}, {3, 5}},
        {"2 2147483647 2147483647 3|2 2147483647 2147483647", 1, {6}, {2}},
        {"-2147483648 -2147483648 0 1|2*-2147483648 3", 1, {1, 4, 7, 10}, {1, 5}},
        {",,0/|/", 1, {5, 8}, {2, 3}, {{1, 8}, {4, 2}, {5, 2}, {7, 5}, {15, 2}, {16, 2}, {28, 2}}},
        {"/|1 1 0", 1, {4, 7, 10}, {1}, {{18, 4}, {19, 7}, {24, 9}}},
        {"1 2 0 1|/", 1, {1, 2}, {1, 2, 3}, {{13, 0}, {18, 0}, {23, 3}}},
    };
    for (const int bits : {8, 16, 24}) {
        for (const Case& window : cases) {
            const Sandbox box(imageFiles("in", numbered(3, 12, 5, bits), window.header));
            const Picture expected =
                drawn(bits, window.bands, static_cast<int>(window.records.size()),
                      static_cast<int>(window.pixels.size()), [&](int record, int pixel) {
                          // Each sample names its source as 10 times the record plus the pixel.
                          // The largest, 125, still fits into 8 bits.
                          return 10 * window.records[record - 1] + window.pixels[pixel - 1];
                      });
            EXPECT_EQ(outputOf(box, "IMGCLONE", "in|" + window.answers + "|out"), expected)
                << window.answers;
        }
    }
}

TEST(Diskio, AnImpossibleHeaderOrWindowFailsBeforeAnythingIsLogged) {
    const std::vector<std::pair<Words, std::string>> cases{
        {{{23, 0}}, "/|/"},    {{{25, 12}}, "/|/"}, {{{25, 0}}, "/|/"},     {{{13, -1}}, "/|/"},
        {{{24, -1}}, "/|/"},   {{{12, 4}}, "/|/"},  {{{12, 16385}}, "/|/"}, {{{24, 0}}, "/|/"},
        {{}, "1 0 -1 1|/"},    {{}, "/|1 0 -1"},    {{}, "5/|/"},           {{}, "13 0 0 -1|/"},
        {{}, "2147483647/|/"},
    };
    for (const auto& [header, window] : cases) {
        const Sandbox box(imageFiles("in", numbered(3, 12, 5), header));
        const Result run = box.run("IMGCLONE", "in|" + window + "|out");
        EXPECT_TRUE(failedWith(run, "\nError code:        6100\n" + errorStop(3))) << window;
        EXPECT_THAT(run.screen, testing::ContainsRegex("\nDiskio: [^\n]+\nError code"));
        // The log ends with the title line of the run, so nothing about the window was written
        // before the check.
        EXPECT_THAT(box.log(), EndsWith(" ----\r\n"));
    }
}

TEST(Diskio, AFailedOpenOrCreationShowsItsStatus) {
    const std::string header = headerText("in", 8, 1, 1, 1);
    // An image is a directory with the files header and data, so each entry can lack or spoil one
    // part of it.
    const Sandbox box{{"in/header", header},
                      {"in/data", "x"},
                      {"nodata/header", header},
                      {"cut/header", header.substr(0, 400)},
                      {"empty/header", ""},
                      {"lower/header", "Image ProcSys:  zeltik\n"},
                      {"onlydata/data", "x"},
                      {"stars/header", "Image ProcSys:  ZELTIK\nParameter:      *****\n"}};
    const std::string missing = "filename\n\nDiskio:  open error = 6416\nError code:        6416\n";
    // The reported code tells how far the opening came. A header that breaks off gives -1, a field
    // of asterisks 6101, and a wrong system name 0 with a message of its own. An existing header
    // gives a create error, whereas onlydata has none and fails later, at its existing data file.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"absent", missing},
        {"", missing},
        {" in", missing},
        {"lower", "filename\nNot a ZELTIK file!!\nError code:           0\n"},
        {"cut", "filename\nError code:          -1\n"},
        {"stars", "filename\nError code:        6101\n"},
        {"nodata", "filename\nError code:        6416\n"},
        {"in|/|/|in", "filename\nDiskio:  create error = 6415\nError code:        6415\n"},
        {"in|/|/|", "filename\nDiskio:  create error = 6416\nError code:        6416\n"},
        {"in|/|/|onlydata", "filename\nError code:        6415\n"},
    };
    for (const auto& [answers, lines] : cases) {
        EXPECT_TRUE(failedWith(box.run("IMGCLONE", answers), lines + errorStop(3))) << answers;
    }
    // An entirely empty header and a window answer that is not a number end the run as system
    // errors, without the Diskio error stop used above.
    EXPECT_TRUE(hadSystemError(box.run("IMGCLONE", "empty"), 6501));
    EXPECT_TRUE(hadSystemError(box.run("IMGCLONE", "in|1 x"), 6101));
}

TEST(Diskio, InputsAreOpenedReadOnly) {
    // Root may write to any ordinary file, but nobody may write to a program that is running.
    const Sandbox box{{"in/header", headerText("in", 8, 1, 1, 4)}};
    std::filesystem::create_symlink(ZELTIK_BIN "/IMGCLONE", box.path("in/data"));
    // The header describes one line of four pixels, so the copy is the first four bytes of the
    // executable, the ELF signature.
    EXPECT_EQ(outputOf(box, "IMGCLONE", "in|/|/|out").records, (Rows{{0x7F, 'E', 'L', 'F'}}));
}

TEST(Diskio, NoImageOutgrowsItsHeaderFields) {
    const Sandbox box;
    const std::string ending = "Error code:        6100\n" + errorStop(3);
    // The header shows the current record in five columns. After 99998 records it stands at 99999,
    // the last number that fits.
    EXPECT_EQ(outputOf(box, "RAMPGEN", "99998 1 8 1|out").records.size(), 99998U);

    EXPECT_TRUE(failedWith(box.run("RAMPGEN", "99999 1 8 1|long"), ending));
    // The failed run leaves the header as it was at creation: no records counted, and the sample
    // width still in the parameter word.
    EXPECT_EQ(box.word("long", 24), 0);
    EXPECT_EQ(box.word("long", 1), 8);

    EXPECT_TRUE(failedWith(box.run("RAMPGEN", "1 1 8 100000|deep"), ending));
    // 50000 samples of 16 bits need 100000 bytes, a record length of six digits. The outcome is
    // -2, and the check comes before anything is created.
    EXPECT_EQ(probe(box, "0 16 0 50000/|wide"), "-2 1 0|");
    EXPECT_FALSE(box.has("deep") || box.has("wide"));
}

TEST(Diskio, RepositioningMovesByImageLines) {
    const Sandbox box(imageFiles("in", numbered(3, 18, 2)));
    const std::vector<std::pair<std::string, std::string>> cases{
        {"12/|12/|9/", "0 5 51|0 5 51|0 11 51|"},
        {"4 2/|4/|5 3/|12/|3/", "2 11 0|2 17 0|3 8 0|0 8 81|0 5 81|"},
        {"11 3/|11 6/|9/|11 0/", "0 11 111|-1 20 111|-1 20 111|-2 2 111|"},
        {"4 2147483647/|9/", "2147483647 2147483647 0|-1 2147483647 0|"},
        {"1,,,,0|9/|9/", "0 14 0|0 17 141|0 20 171|"},
    };
    for (const auto& [operations, results] : cases) {
        EXPECT_EQ(probe(box, "2 0/|in|2 0 1 2|/|" + operations), "0 5 0|" + results) << operations;
    }
}

TEST(Diskio, WriteCurrentStoresARecordWithoutCountingIt) {
    const Sandbox box;
    EXPECT_EQ(probe(box, "0 8 0 4/|out|13,,3/|6/"), "0 1 0|0 4 0|0 4 0|");
    // Writing record 3 of four bytes makes the file 12 bytes long, although the header still
    // counts no records after closing.
    EXPECT_EQ(box.read("out/data").size(), 12U);
    EXPECT_EQ(box.word("out", 24), 0);
}

TEST(Diskio, AnUnknownOperationEndsTheRun) {
    // The codes -1 and 14 lie outside the range of operations, while 7 and 8 are gaps within it.
    for (const std::string code : {"7/", "8/", "-1/", "14/"}) {
        EXPECT_TRUE(failedWith(Sandbox().run(DISKIO_PROBE, code),
                               "Diskio: invalid operation code\n" + kPlainStop));
    }
}

TEST(Diskio, ABlockThatSaysSoAsksForTheNextNameWithoutAPrompt) {
    // Word 17 comes into the block with the header of the first input. It suppresses Diskio's own
    // prompt when the second is opened, so only the program's question remains.
    const Sandbox box(imageFiles("in", numbered(1, 1, 1), {{17, 1}}));
    EXPECT_THAT(box.run("INTERLACE", "2|in|/|/|out|in|/|/").screen,
                HasSubstr("ENTER FILENAME BAND    2\nDiskio(2):in"));
}

}  // namespace
}  // namespace zeltik::test
