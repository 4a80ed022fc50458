// Conversions between numbers and their digits.
#include "runtime/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zeltik {
namespace {

/// No double has more significant decimal digits, so printing this many rounds nothing.
constexpr int kExactDigits = 767;

template <typename Whole>
Status parseInteger(std::string_view text, Whole& value) {
    // from_chars accepts no plus sign. In "+-5" it is left in place, so that the text fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Whole parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // This test comes before the one for range: as an int16, "99999x" is NotANumber, while "99999"
    // is OutOfRange.
    if (error == std::errc::invalid_argument || end != text.data() + text.size()) {
        return Status::NotANumber;
    }
    if (error == std::errc::result_out_of_range) return Status::OutOfRange;
    value = parsed;
    return Status::Ok;
}

template <typename Real>
Status parseReal(std::string_view text, Real (*convert)(const char*, char**), Real& value) {
    // The C library would also take words such as "inf", and hexadecimal numbers.
    if (text.empty() || text.find_first_not_of("0123456789+-.EeDd") != std::string_view::npos) {
        return Status::NotANumber;
    }
    // The copy supplies the terminating zero that convert needs, and lets a D exponent be read as
    // E: "1.5D2" is 150.
    std::string number(text);
    std::ranges::replace_if(
        number, [](char letter) { return letter == 'D' || letter == 'd'; }, 'E');

    char* end = nullptr;
    const Real parsed = convert(number.c_str(), &end);
    if (*end != '\0' || !std::isfinite(parsed)) return Status::NotANumber;
    // Subnormal values become 0 here, and so does a negative zero.
    value = std::isnormal(parsed) ? parsed : 0;
    return Status::Ok;
}

}  // namespace

Decimal::Decimal(double value, int significant, int decimals) {
    if (value == 0) return;

    std::array<char, kExactDigits + 16> text{};  // d.ddd...e+dd
    // The end passed is the last element, which stays zero and so stops strtol() below.
    std::to_chars(text.data(), &text.back(), std::fabs(value), std::chars_format::scientific,
                  kExactDigits - 1);
    digits.append(1, text[0]).append(&text[2], kExactDigits - 1);
    // This index is the sign after the 'e'. Adding 1 moves the point before the first digit:
    // 1.25e+01 becomes .125 with exponent 2.
    exponent = static_cast<int>(std::strtol(&text[kExactDigits + 2], nullptr, 10)) + 1;

    const int kept = std::min({significant, exponent + decimals, kExactDigits});
    // The digits are exact, so the first one dropped decides alone. With kept at 0 a value can
    // still round up to one digit, as 0.0625 to one place gives .1; below 0 it cannot.
    const bool roundsUp = kept >= 0 && digits[kept] >= '5';
    digits.resize(std::max(kept, 0));
    // Nines that a carry would turn into zeros are dropped along with it. 9.96875 to one place
    // keeps "99", loses both, and becomes "1" with exponent 2, which is 10.0.
    digits.erase(digits.find_last_not_of(roundsUp ? '9' : '0') + 1);
    if (roundsUp && digits.empty()) {
        digits.push_back('1');
        ++exponent;
    } else if (roundsUp) {
        ++digits.back();
    }

    // A value rounded away entirely becomes plain zero, so -0.04 to one place prints as .0 without
    // a sign.
    if (digits.empty()) exponent = 0;
    negative = value < 0 && !digits.empty();
}

std::string Decimal::digitsFrom(int first, int count) const {
    std::string text;
    for (int position = first; position < first + count; ++position) {
        text += position >= 0 && position < std::ssize(digits) ? digits[position] : '0';
    }
    return text;
}

std::string Decimal::fixed(int decimals) const {
    // A negative exponent leaves the first part empty and starts the second before the digits:
    // .0125 has exponent -1, and four places give 0, 1, 2, 5.
    return sign() + digitsFrom(0, exponent) + '.' + digitsFrom(exponent, decimals);
}

std::string exponentText(int exponent, int digitCount) {
    return std::string(exponent < 0 ? "E-" : "E+")
        .append(zeroPadded(std::abs(exponent), digitCount));
}

std::string zeroPadded(int number, int digitCount) {
    const std::string digits = std::to_string(number);
    return std::string(std::max(digitCount - static_cast<int>(digits.size()), 0), '0') + digits;
}

Status parseNumber(std::string_view text, std::int16_t& value) {
    return parseInteger(text, value);
}

Status parseNumber(std::string_view text, std::int32_t& value) {
    return parseInteger(text, value);
}

Status parseNumber(std::string_view text, float& value) {
    return parseReal(text, std::strtof, value);
}

Status parseNumber(std::string_view text, double& value) {
    return parseReal(text, std::strtod, value);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    // For text of blanks alone the search gives npos, which min() limits to the size; below, npos
    // + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace zeltik
