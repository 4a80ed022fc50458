// DNSWAP, HUECLASS, TINTCODE and DARKBOOST.
#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

class Substitution : public testing::Test {
protected:
    Substitution() {
        // The template for most cases: neighbours around the bounds 10 and 20, a 300 that does not
        // fit 8 bits, and -25536, which has the same 16 bits as 40000.
        box_.put("t", {16, 1, {{9, 10, 20, 21, 300, -25536}}});
        box_.put("r8", {8, 1, {{1, 2, 3, 4, 5, 6}}});
        box_.put("r16", {16, 1, {{1000, 2000, 3000, 4000, 5000, 6000}}});
    }

    Sandbox box_;
};

// A closed interval includes its bounds, so 10 20 selects the template's 10 and 20 but neither 9
// nor 21. An interval with its bounds reversed selects nothing.
TEST_F(Substitution, EachProgramAppliesItsRuleInsideClosedIntervals) {
    struct Case {
        std::string program, answers;
        Row row;
    };
    // DNSWAP takes selected pixels from its third image, HUECLASS sets unselected ones to 0,
    // TINTCODE writes its code, and DARKBOOST copies the template, limited to 255 at the top.
    // Where a template is narrower, the remaining pixels stay unchanged. In 8-bit outputs 300
    // becomes 300 - 256 = 44.
    for (const Case& rule : std::vector<Case>{
             {"DNSWAP", "t|/|/|r16|/|/|r8|/|/|out|10 20", {1000, 2, 3, 4000, 5000, 6000}},
             {"DNSWAP", "t|/|/|r8|/|/|t|/|/|out|21 99999", {1, 2, 3, 21, 44, 6}},
             {"DNSWAP", "t|/|/|r8|/|/|t|/|/|out|20 10", {1, 2, 3, 4, 5, 6}},
             {"DNSWAP", "t|/|1 2 0|r8|/|/|t|/|1 2 0|out|0 999", {9, 10, 3, 4, 5, 6}},
             {"DNSWAP", "t|/|/|r8|/|1 2 0|t|/|1 2 0|out|0 999", {9, 10}},
             {"HUECLASS", "t|/|/|r8|/|/|out|3|21 300|-99999 -1|9 9", {1, 0, 0, 4, 5, 6}},
             {"HUECLASS", "t|/|1 4 0|r16|/|/|out|0", {0, 0, 0, 0, 5000, 6000}},
             {"TINTCODE", "t|/|/|r8|/|/|out|10 20|300", {1, 44, 44, 4, 5, 6}},
             {"TINTCODE", "r8|/|/|r16|/|/|out|-5 1|-1", {-1, 2000, 3000, 4000, 5000, 6000}},
             {"TINTCODE", "t|/|/|r8|/|/|out|40000 50000|0", {1, 2, 3, 4, 5, 6}},
             {"DARKBOOST", "t|/|/|r16|/|/|out|21 300", {1000, 2000, 3000, 21, 255, 6000}},
             {"DARKBOOST", "t|/|/|r16|/|/|out|-32768 9", {9, 2000, 3000, 4000, 5000, -25536}},
         }) {
        EXPECT_EQ(outputOf(box_, rule.program, rule.answers).records, Rows{rule.row})
            << rule.answers;
    }
}

TEST_F(Substitution, IntervalsAreLogged) {
    // Each bound has three places: 0 and 360 run together as 0360, while -100 and 1000 need four
    // and turn into asterisks.
    const std::vector<std::array<std::string, 3>> cases{
        {"DNSWAP", "t|/|/|t|/|/|t|/|/|out|0 360", "\n  TEMPLATE IMAGE DN INTERVAL IS   0360\r\n"},
        {"HUECLASS", "t|/|/|t|/|/|out|1|10 20", "\n  HUE INTERVAL   1 IS  10 20\r\n"},
        {"DARKBOOST", "t|/|/|t|/|/|out|-100 1000", "\n  SHADOW DN RANGE IS ******\r\n"},
        {"TINTCODE", "t|/|/|t|/|/|out|1 2|3",
         "\n  THE HUE INTERVAL IS \r\n           1           2\r\n"
         "  THE COLOR CODE FOR THE SELECTED HUE IS \r\n           3\r\n"},
    };
    for (const auto& [program, answers, lines] : cases) {
        outputOf(box_, program, answers);
        EXPECT_THAT(box_.log(), HasSubstr(lines));
    }
}

// Image t has one line and tall has three, so each output ends after one line. DARKBOOST reports
// the end of t only as its second input, HUECLASS also as its first.
TEST_F(Substitution, TheShortestInputEndsTheOutput) {
    box_.put("tall", numbered(1, 3, 6));
    EXPECT_THAT(box_.run("DARKBOOST", "tall|/|/|t|/|/|a|0 0").screen,
                HasSubstr("end of file on t "));
    EXPECT_THAT(box_.run("DARKBOOST", "t|/|/|tall|/|/|b|0 0").screen,
                Not(HasSubstr("end of file")));
    EXPECT_THAT(box_.run("HUECLASS", "t|/|/|tall|/|/|c|0").screen, HasSubstr("end of file on t "));
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(box_.image(name).records.size(), 1U);
}

TEST_F(Substitution, InputsThatCannotServeAreRefused) {
    // The third image must cover the pixels that the first two share, here 5, but its window has
    // 4.
    expectRefusals(box_, "DNSWAP", {{"t|/|/|t|/|1 5 0|t|/|1 4 0|out", "AT LEAST 5"}});
    // TINTCODE needs a first image as wide as the second, unlike HUECLASS above, which accepts a
    // template of 4 pixels for 6.
    expectRefusals(box_, "TINTCODE", {{"t|/|1 5 0|t|/|/|out", "AT LEAST 6"}});
    expectRefusals(box_, "DARKBOOST",
                   {{"absent", "ERROR OPENING IMAGE BAND FILE"},
                    {"t|/|/|absent", "ERROR OPENING RATIO FILE"},
                    {"t|/|/|t|/|/|t", "ERROR OPENING OUTPUT FILE"}});
    EXPECT_TRUE(refused(box_.run("HUECLASS", "t|/|/|t|/|/|out|11"), "LIMIT IS 10"));
}

}  // namespace
}  // namespace zeltik::test
