// Records in files and on devices.
#include "runtime/text_output.h"

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

/// The bytes that `write` sends through a channel of the given kind.
std::string written(Channel::Kind kind, const std::function<void(TextOutput&)>& write) {
    const Sandbox box;
    File file;
    EXPECT_EQ(file.open(box.path("text").string(), File::Mode::Create), Status::Ok);
    Channel channel(kind, "text", std::move(file));
    TextOutput output(channel);
    write(output);
    // Close before reading back, so that output still held in memory has reached the file and a
    // late failure shows in the status.
    EXPECT_EQ(output.close(), Status::Ok);
    return box.read("text");
}

TEST(TextOutput, ADeviceActsOnTheControlColumnAndAFileKeepsIt) {
    const auto records = [](TextOutput& output) {
        output.record(" one");
        output.record("0two");
        output.record("+three");
        output.record("1four? ", kKeepOnLine);
        output.record(" five", kLineEnd);
    };
    // On the display a blank starts a line, 0 skips one, + goes back to the start of the line and
    // 1 feeds a page. After kKeepOnLine the next record's blank is printed as text, which puts two
    // blanks before "five". In a file the same records keep their first column and each gets its
    // own line.
    EXPECT_EQ(written(Channel::Kind::Display, records), "one\n\ntwo\rthree\n\ffour?  five\n\n");
    EXPECT_EQ(written(Channel::Kind::TextFile, records),
              " one\r\n0two\r\n+three\r\n1four? \r\n five\r\n\r\n");
}

TEST(TextOutput, FreeFormatWrapsAtColumn80) {
    const std::string text = written(Channel::Kind::TextFile, [](TextOutput& output) {
        output.freeFormat();
        output.freeFormat("a", 1, 2, "b", 3);
        output.freeFormat(repeated("x", 56), 1, 2, 3, 4);
        output.freeFormat(repeated("y", 79), "z");
    });
    // The leading blank, 56 letters, an integer of 11 columns and one of 12 with its separating
    // blank make 1 + 56 + 11 + 12 = 80, so the 3 starts a new record. In the same way 1 + 79 fills
    // a record and the z moves on.
    EXPECT_EQ(text, " \r\n a          1           2b          3\r\n " + repeated("x", 56) +
                        "          1           2\r\n           3           4\r\n " +
                        repeated("y", 79) + "\r\n z\r\n");
}

TEST(TextOutput, ABlankNameIsAskedForUntilOneIsGiven) {
    const Sandbox box{{"x", "1\n"}};
    // The empty answer and the one of two blanks each bring this request once; the x after them
    // ends the asking.
    const std::string request = "\nFile name missing or blank - please enter file name\nUNIT 12? ";
    const Result run = box.run("COLJOIN", "x||  |x|out");
    EXPECT_TRUE(succeeded(run));
    EXPECT_THAT(run.screen, HasSubstr("2ND COLUMN INPUT FILE = " + request + request + "\n"));
}

TEST(TextOutput, DeviceNamesLeadToTheirDevices) {
    const Sandbox box{{"x", "1\n2\n"}};
    // The field is 21 wide, but a device takes the first blank as its control column, which leaves
    // seven before the number.
    const std::string first = "       .10000000E+01        .10000000E+01";
    const std::string second = "       .20000000E+01        .20000000E+01";
    EXPECT_EQ(box.run("COLJOIN", "x|x|err").errors, first + "\n" + second + "\n");
    for (const std::string device : {"aux", "COM1.TXT", "nul"}) {
        EXPECT_TRUE(succeeded(box.run("COLJOIN", "x|x|" + device)));
    }
    const std::string page = first + "\r\n" + second + "\r\n";
    // Case and extension do not matter in a device name: aux and COM1.TXT both add to ZELTIK.AUX,
    // so the page stands there twice. Neither err nor nul leaves a file.
    EXPECT_EQ(box.files(), (Files{{"x", "1\n2\n"}, {"ZELTIK.AUX", page + page}}));
}

TEST(TextOutput, AScreenThatCannotBeWrittenIsASystemError) {
    const Sandbox box;
    // A shell is needed for the redirection. On Linux /dev/full refuses each write as a full disk
    // would, so the answers are good and only the screen fails.
    const std::string command = "'" ZELTIK_BIN "/RAMPGEN' >/dev/full";
    EXPECT_TRUE(
        hadSystemError(runCommand({"sh", "-c", command}, box.path("."), "1 1 8 1\nout\n"), 6701));
}

}  // namespace
}  // namespace zeltik::test
