// The run log.
#include "lib/run_log.h"

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

TEST(RunLog, DateAndTimeKeepTheirLeadingZeros) {
    const LocalTime time{1994, 1, 5, 9, 3, 7};
    EXPECT_EQ(Datetext(time) + Timetext(time), "  01/05/1994  09:03:07  ");
}

TEST(RunLog, ARunStartsAfterTheLastLineEvenIfThatWasNotEnded) {
    const Sandbox box{{"ZELTIK.LOG", "a note"}};
    // The old log lacks a line end, so one is added first; otherwise the new heading would
    // continue the note.
    EXPECT_TRUE(succeeded(box.run("INTERLACE", "0")));
    EXPECT_THAT(box.log(), StartsWith("a note\r\n \r\n \r\n ZELTIK PC"));
}

TEST(RunLog, NeverTakesThePlaceOfAClosedScreen) {
    const Sandbox box;
    // The shell closes standard output before the program starts. The log, opened next, could then
    // receive the free descriptor and with it the screen text.
    const std::string command = "'" ZELTIK_BIN "/INTERLACE' >&-";
    EXPECT_TRUE(hadSystemError(runCommand({"sh", "-c", command}, box.path("."), "0\n"), 6702));
    EXPECT_THAT(box.log(), EndsWith(" ----\r\n"));
}

TEST(RunLog, ALogThatCannotBeOpenedStopsWith255) {
    // The entry below ZELTIK.LOG makes that name a directory, which cannot be opened as a log.
    const Sandbox box{{"ZELTIK.LOG/file", ""}};
    const Result run = box.run("RAMPGEN", "1 1 8 1|out");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.screen, " UNABLE TO OPEN LOG FILE. STATUS =        6414\n" + errorStop(255));
}

}  // namespace
}  // namespace zeltik::test
