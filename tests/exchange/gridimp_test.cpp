// GRIDIMP.
#include <cmath>

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

using Grid = std::vector<std::vector<float>>;

// The row count of the header is passed separately, so a test can announce more rows than the file
// holds. The column count comes from the first row, so the grid must have one.
std::string gridFile(const Grid& rows, int rowsInHeader) {
    std::string bytes = gridStart(static_cast<int>(rows[0].size()), rowsInHeader);
    for (const auto& row : rows) bytes += gridRow(row);
    return bytes + kGridEnd;
}

TEST(Gridimp, ReportsItsRangeAndTurnsTheGridBottomUp) {
    const Sandbox box{{"grid", gridFile({{0, 100}, {1e30F, 254}, {100.5F, 20.25F}}, 3)}};
    EXPECT_TRUE(succeeded(box.run("GRIDIMP", "grid|out")));
    // The values run from 0 to 254, so scale and offset are both 1: 20.25 + 1 + .5 is cut to 21,
    // and 254 gives 255. The 1e30 counts as a missing value and becomes 0. The last row of the
    // file is the top line of the image.
    EXPECT_EQ(box.image("out"), (Picture{8, 1, {{102, 21}, {0, 255}, {1, 101}}}));
    // Word 14 is the current record number. The rows are stored from record 3 up to record 1,
    // which leaves the position at 2.
    EXPECT_EQ(box.word("out", 14), 2);
    EXPECT_THAT(
        box.log(),
        HasSubstr(" GRID file opened: grid" + repeated(" ", 57) + "\r\n" + repeated(" ", 20) +
                  "\r\n id,pgm,ncol,nrow,nw,xo,dxo,yo,dyo =\r\n A SMALL GRID" + repeated(" ", 44) +
                  "GRIDDER           2\r\n"
                  "           3           1     -120.500000    2.500000E-01       40.000000\r\n"
                  "    0.000000E+00\r\n"
                  " Minimum Values:  ZELTIK DN = 1    Grid =    0.000000E+00\r\n"
                  " Maximum Values:  ZELTIK DN = 255  Grid =      254.000000\r\n"
                  " Number of DVALs in Grid =           1\r\n"
                  " ZELTIK DN = INT (GRID Value *        1.000000 +        1.000000 + .5)\r\n"));
}

TEST(Gridimp, ValidValuesAlwaysSpan1To255) {
    // Missing values are NaN, infinities and anything from 1e30 up, but -1e30 is a valid minimum.
    // In the third case the scale is 254 / 3, so the second value gives 84.67 + 1.5, cut to 86;
    // products near 1.35e9 would lose such steps in single precision. With 1e-44 the scale itself
    // exceeds the range of a float.
    const std::vector<std::pair<Grid, Rows>> cases{
        {{{NAN, INFINITY, -INFINITY, 5, 6}}, {{0, 0, 0, 1, 255}}},
        {{{-1e30F, 0}}, {{1, 255}}},
        {{{16000001, 16000002, 16000003, 16000004}}, {{1, 86, 170, 255}}},
        {{{0, 1e-44F}}, {{1, 255}}},
        {{{2e30F, 1e30F}}, {{0, 0}}},
        {{{1, 2}, {2, 1}}, {{0, 0}, {0, 0}, {255, 1}, {1, 255}}},
    };
    for (const auto& [grid, rows] : cases) {
        // The header announces as many rows as the expected image has. In the last case that is 4
        // for a grid of 2, and the absent rows become lines of 0 at the top.
        const Sandbox box{{"grid", gridFile(grid, static_cast<int>(rows.size()))}};
        EXPECT_EQ(outputOf(box, "GRIDIMP", "grid|out").records, rows);
    }
}

TEST(Gridimp, ARecordReadsTheSameHoweverItIsBlocked) {
    std::vector<float> values(31, 7);
    values.back() = 9;
    // Skips the length byte in front. The 31 values take 124 bytes and follow 4 others, which
    // fills a block of 128 exactly.
    const std::string data = gridRow(values).substr(1, 128);
    // The second row is a full block that an empty one has to close. The third carries 200 surplus
    // bytes, which are ignored.
    const Sandbox box{{"grid", gridStart(31, 3) + gridRow(values) + "\x81" + data + "\x81" +
                                   gridRecord("") + gridRecord(data + repeated("spare", 40))}};
    EXPECT_EQ(outputOf(box, "GRIDIMP", "grid|out"),
              drawn(8, 1, 3, 31, [](int, int pixel) { return pixel == 31 ? 255 : 1; }));
}

TEST(Gridimp, DamageIsASystemError) {
    const std::string start = gridStart(2, 2);
    const std::string row = gridRow({1, 2});
    const std::string fullBlock = "\x81" + repeated("x", 128) + "\x81";
    // A file that stops without kGridEnd is damaged, while one that is closed early merely lacks
    // rows. The cut at 13 bytes replaces just the closing length byte of a row, and the row with
    // one value is too short for two columns.
    for (const auto& [bytes, status] : std::map<std::string, int>{
             {"", 6419},
             {"J" + start.substr(1), 6419},
             {"K" + kGridEnd, 6501},
             {start + row, 6419},
             {start + row + row.substr(0, 7), 6419},
             {start + row + row.substr(0, 13) + "?" + kGridEnd, 6419},
             {start + row + fullBlock + kGridEnd, 6419},
             {start + row + "\x83", 6419},
             {start + row + gridRow({1}) + kGridEnd, 6703},
         }) {
        EXPECT_TRUE(
            hadSystemError(Sandbox(Files{{"grid", bytes}}).run("GRIDIMP", "grid|out"), status));
    }
    EXPECT_TRUE(hadSystemError(Sandbox().run("GRIDIMP", "absent"), 6416));
}

TEST(Gridimp, RefusesSizesAndRangesThatMakeNoImage) {
    // The first four files have no rows at all, so their sizes must be refused before any row is
    // read. In the last, 1e30 does not count and 3 is both minimum and maximum.
    const Sandbox box{{"a", gridStart(0, 1)},
                      {"b", gridStart(8193, 1)},
                      {"c", gridStart(1, 0)},
                      {"d", gridStart(1, 99999)},
                      {"flat", gridFile({{3, 3, 1e30F}}, 1)}};
    expectRefusals(box, "GRIDIMP",
                   {{"a|out", "1 TO 8192"},
                    {"b|out", "1 TO 8192"},
                    {"c|out", "1 TO 99998"},
                    {"d|out", "1 TO 99998"}});
    EXPECT_TRUE(failedWith(box.run("GRIDIMP", "flat|out"),
                           "NO RANGE in Minimum and Maximum Grid values \n" + kPlainStop));
}

}  // namespace
}  // namespace zeltik::test
