// Numbers between text and value: exact decimal digits one way, strict parsing the other.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace zeltik {

/// A finite real as 0.ddd... times ten to the power `exponent`, rounded half away from zero.
/// Zero has no digits, no sign and the exponent 0.
struct Decimal {
    static constexpr int kAll = std::numeric_limits<int>::max() / 2;

    /// Keeps at most `significant` digits, and none further right than `decimals` places.
    Decimal(double value, int significant, int decimals = kAll);

    /// `count` digits from position `first` on; those before and after the kept ones are 0.
    [[nodiscard]] std::string digitsFrom(int first, int count) const;
    /// With `decimals` places, and no 0 before the point of a value below 1.
    [[nodiscard]] std::string fixed(int decimals) const;
    /// "-" or nothing.
    [[nodiscard]] std::string sign() const { return negative ? "-" : ""; }

    bool negative = false;
    std::string digits;  ///< Without trailing zeros.
    int exponent = 0;
};

/// "E", the sign, and `exponent` in at least `digitCount` digits.
std::string exponentText(int exponent, int digitCount);

/// `number`, which is not negative, with leading zeros up to `digitCount` digits.
std::string zeroPadded(int number, int digitCount);

/// Each takes the whole of `text` as one number, and leaves `value` alone on a failure.
/// A real too large for its precision is NotANumber, and one too small to keep all of it is 0.
Status parseNumber(std::string_view text, std::int16_t& value);
Status parseNumber(std::string_view text, std::int32_t& value);
Status parseNumber(std::string_view text, float& value);
Status parseNumber(std::string_view text, double& value);

/// `text` without the blanks and tabs at either end.
std::string_view trimmed(std::string_view text);

}  // namespace zeltik
