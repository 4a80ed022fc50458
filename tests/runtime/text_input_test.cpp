// Free-format numbers and fixed-width lines.
#include "runtime/text_input.h"

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

// Checks the reading of free-format numbers and of lines cut to a width, with each text going
// through a real file in the fixture's sandbox. The fixture owns one reader and opens it again for
// each text. The number tests give their variables a value beforehand, which shows what a skipped
// item or a failed real leaves untouched.
class TextInputTest : public testing::Test {
protected:
    // The reference is to the fixture's only reader, so finish with one text before asking for the
    // next: another call points the same object at the new text.
    TextInput& reading(const std::string& text) {
        box_.write("text", text);
        EXPECT_EQ(input_.open(box_.path("text").string()), Status::Ok);
        return input_;
    }

private:
    Sandbox box_;
    TextInput input_;
};

TEST_F(TextInputTest, AReadTakesItsValuesAndLeavesTheNextLine) {
    // An empty place between commas keeps the old value, and a slash keeps all that remain: "1/ 2
    // 3" gives 1, 8, 9. A count repeats a value, or with nothing after the star skips that many,
    // and repeats beyond the third variable are dropped.
    const std::vector<std::pair<std::string, Row>> cases{
        {"1 2 3", {1, 2, 3}},
        {"+1,\t-2 , 3 ignored", {1, -2, 3}},
        {"\n \n1\r\n,2,\n\n3", {1, 2, 3}},
        {"1/ 2 3", {1, 8, 9}},
        {"/", {7, 8, 9}},
        {"1,,3", {1, 8, 3}},
        {", 2, ,", {7, 2, 9}},
        {"2*4 5", {4, 4, 5}},
        {"1 9*4", {1, 4, 4}},
        {"2*,5", {7, 8, 5}},
        {"2147483647 -2147483648 0" + repeated(" ", 100000), {2147483647, -2147483647 - 1, 0}},
    };
    for (const auto& [text, expected] : cases) {
        // The 42 on its own line shows that the first read discards the rest of the line it stops
        // on, but nothing beyond it.
        TextInput& input = reading(text + "\n42");
        Row values{7, 8, 9};
        int next = 0;
        EXPECT_EQ(input.read(values[0], values[1], values[2]), Status::Ok) << text;
        EXPECT_EQ(values, expected) << text;
        EXPECT_EQ(input.read(next), Status::Ok) << text;
        EXPECT_EQ(next, 42) << text;
    }
}

TEST_F(TextInputTest, BadIntegersFailWithTheirStatus) {
    // 2147483648 and 32768 are each one past the largest value of their type. The byte \x1a ends
    // the file, so the 2 behind it is not reached.
    const std::vector<std::pair<std::string, Status>> cases{
        {"1 x", Status::NotANumber},
        {"1 2.0", Status::NotANumber},
        {"1 +-2", Status::NotANumber},
        {"1 -", Status::NotANumber},
        {"0*1 1 1", Status::NotANumber},
        {"*1 1", Status::NotANumber},
        {"2147483648 1", Status::OutOfRange},
        {"1 32768", Status::OutOfRange},
        {"1\n", Status::EndOfFile},
        {"1 \x1a 2", Status::EndOfFile},
        {repeated("1", 5000), Status::NotANumber},
    };
    for (const auto& [text, status] : cases) {
        std::int32_t wide = 0;
        std::int16_t narrow = 0;
        EXPECT_EQ(reading(text).read(wide, narrow), status) << text;
    }
}

TEST_F(TextInputTest, RealsAreFiniteDecimalNumbers) {
    // An empty optional stands for a refusal. Values too small for a normal float become 0, even
    // 1e-40, which a subnormal could hold, while 1e39 is beyond the largest float and is refused.
    const std::vector<std::pair<std::string, std::optional<float>>> cases{
        {"450", 450.0F}, {"-.5", -0.5F},  {"+2.", 2.0F},   {".66666670E+00", 2.0F / 3},
        {"1d2", 100.0F}, {"1e-60", 0.0F}, {"1e-40", 0.0F}, {"1e39", {}},
        {"NaN", {}},     {"Inf", {}},     {"0x10", {}},    {"1e", {}},
        {".", {}},       {"1-2", {}},
    };
    for (const auto& [text, expected] : cases) {
        float value = -1;
        EXPECT_EQ(reading(text).read(value), expected ? Status::Ok : Status::NotANumber) << text;
        EXPECT_EQ(value, expected.value_or(-1)) << text;
    }
}

TEST_F(TextInputTest, LinesAreCutOrFilledToTheirWidth) {
    // The cut-off "ef" is dropped with its line and does not turn up as the next one. Text before
    // \x1a still counts as a line, hence "abc " before the end of file.
    TextInput& input = reading("abcdef\r\nab\r\n\nabc\x1amore\n");
    std::string line;
    for (const std::string expected : {"abcd", "ab  ", "    ", "abc "}) {
        EXPECT_EQ(input.readLine(4, line), Status::Ok);
        EXPECT_EQ(line, expected);
    }
    EXPECT_EQ(input.readLine(4, line), Status::EndOfFile);
}

}  // namespace
}  // namespace zeltik::test
