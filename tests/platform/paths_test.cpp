// DOS names on the host.
#include "platform/paths.h"

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

TEST(Paths, DrivesAndBothSlashesBecomeHostPaths) {
    // A drive is a single letter, so ab:c remains as it is. A name with a zero byte gives an empty
    // path; the length 3 is needed to keep that byte in the string.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a\\b/c", "a/b/c"}, {"c:area", "C:/area"},        {"\\top", "/top"},
        {"ab:c", "ab:c"},    {std::string("a\0b", 3), ""},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(hostPath(name), path);
}

TEST(Paths, DeviceNamesIgnoreCaseAndExtension) {
    // The extension is ignored, but the rest must match in full, so console is an ordinary name.
    // So is con.d/list, because a directory comes first.
    const std::vector<std::pair<std::string, std::optional<Device>>> cases{
        {"con", Device::Console},     {"User.txt", Device::Console}, {"LPT1", Device::Printer},
        {"prn.lst", Device::Printer}, {"line", Device::SerialPort},  {"COM1", Device::SerialPort},
        {"err", Device::ErrorOutput}, {"NUL", Device::Null},         {"console", std::nullopt},
        {"con.d/list", std::nullopt},
    };
    for (const auto& [name, device] : cases) EXPECT_EQ(deviceNamed(name), device) << name;
}

TEST(Paths, AnImageIsStoredUnderTwelveCharactersAfterItsLastSeparator) {
    struct Case {
        std::string answer, directory, stored;
    };
    const Sandbox box{{"C:/scenes/note", ""}, {"sub/note", ""}};
    // The directory name ends at the first blank, while the stored name starts after the last
    // separator and may contain blanks. It takes 12 characters and is padded to 16. An existing
    // directory without an image, such as sub, can be used. Of 70 characters 64 are kept for the
    // path.
    for (const auto& [answer, directory, stored] : std::vector<Case>{
             {"c:\\scenes\\area1 NEW", "C:/scenes/area1", "area1 NEW       "},
             {"sub/a_rather_long_name", "sub/a_rather_long_name", "a_rather_lon    "},
             {"plain x\\other", "plain", "other           "},
             {"sub", "sub", "sub             "},
             {repeated("n", 70), repeated("n", 64), "nnnnnnnnnnnn    "},
         }) {
        EXPECT_TRUE(succeeded(box.run("RAMPGEN", "1 1 8 1|" + answer)));
        EXPECT_THAT(box.read(directory + "/header"),
                    HasSubstr("File name:      " + stored + "\r\n"));
    }
}

}  // namespace
}  // namespace zeltik::test
