// The layout of numbers and records.
#include "runtime/fields.h"

#include <cmath>

#include "tests/support/expect.h"

namespace zeltik::test {
namespace {

// Checks how numbers turn into the fixed-width fields of a record by comparing whole strings, so
// padding, rounding and sign are all settled at once. One table covers fields whose width and
// decimals the caller gives, the other those whose width follows from the type: 15 characters for
// a float and 24 for a double. In both, a value that cannot be shown fills its field with
// asterisks.
TEST(Fields, FixedLayoutFieldsAreRightJustifiedOrAsterisks) {
    // A float is first rounded to seven significant digits, so 12345.678F ends in .6800 where the
    // double ends in .6780. The tie -0.03125 rounds away from zero, and a negative value that
    // rounds to zero loses its sign.
    const std::vector<std::pair<std::string, std::string>> cases{
        {laidOut(Integer{0, 3}), "  0"},
        {laidOut(Integer{-99, 3}, Integer{999, 3}), "-99999"},
        {laidOut(Integer{-100, 3}, Integer{1000, 3}), "******"},
        {laidOut(Fixed{0.5F, 11, 4}), "      .5000"},
        {laidOut(Fixed{-0.03125F, 8, 4}), "  -.0313"},
        {laidOut(Fixed{-0.00004F, 8, 4}), "   .0000"},
        {laidOut(Fixed{0.00006F, 8, 4}), "   .0001"},
        {laidOut(Fixed{9.99996F, 8, 4}), " 10.0000"},
        {laidOut(Fixed{12345.678F, 11, 4}), " 12345.6800"},
        {laidOut(Fixed{12345.678, 11, 4}), " 12345.6780"},
        {laidOut(Fixed{1000.0, 8, 4}), "********"},
        {laidOut(Fixed{HUGE_VAL, 6, 2}), "******"},
        {laidOut(Exponent{0, 21, 8}), "        .00000000E+00"},
        {laidOut(Exponent{-2, 21, 8}), "       -.20000000E+01"},
        {laidOut(Exponent{0.001F, 21, 8}), "        .10000000E-02"},
        {laidOut(Exponent{1.2345678F, 21, 8}), "        .12345680E+01"},
        {laidOut(Exponent{2.0F / 3, 21, 8}), "        .66666670E+00"},
        {laidOut(" a", Tab{6}, Text{"long", 2}, Text{"s", 3}, Blanks{1}, -7), " a   los   -7"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Fields, FreeFormatRealsChangeNotationAtOneAndTenMillion) {
    // Zero counts as below one and takes an exponent. Digits past a type's precision are written
    // as zeros: 2000.0 / 3 keeps sixteen digits and ends in 00.
    const std::vector<std::pair<std::string, std::string>> cases{
        {freeFormatField(1.0F), "       1.000000"},
        {freeFormatField(-1234.5678F), "   -1234.568000"},
        {freeFormatField(9999999.0F), " 9999999.000000"},
        {freeFormatField(1e7F), "   1.000000E+07"},
        {freeFormatField(0.25F), "   2.500000E-01"},
        {freeFormatField(0.0F), "   0.000000E+00"},
        {freeFormatField(NAN), "***************"},
        {freeFormatField(156.25), "     156.250000000000000"},
        {freeFormatField(2000.0 / 3), "     666.666666666666600"},
        {freeFormatField(-1e-300), " -1.000000000000000E-300"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace zeltik::test
