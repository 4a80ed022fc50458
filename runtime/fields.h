// The fields that a line of output is laid out from.
//
// A number is right-justified in its width. One that does not fit, or is not finite, fills the
// width with asterisks. A real shows the digits that its precision holds, and zeros after them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zeltik {

/// The usual control column: the record begins a new line.
inline constexpr std::string_view kControlBlank = " ";

template <typename Real>
inline constexpr int kSignificantDigits = sizeof(Real) == sizeof(float) ? 7 : 16;

struct Integer {
    std::int64_t value;
    int width;
};

/// One Integer field for each of the values.
struct Integers {
    std::span<const std::int16_t> values;
    int width;
};

/// A real as in "-12.50" or ".50".
struct Fixed {
    template <typename Real>
    Fixed(Real real, int fieldWidth, int places)
        : value(real), significant(kSignificantDigits<Real>), width(fieldWidth), decimals(places) {}

    double value;
    int significant;
    int width;
    int decimals;
};

/// A real as in "-.1250E+02".
struct Exponent {
    float value;
    int width;
    int digits;
};

/// A text cut, or filled with blanks, to its width.
struct Text {
    std::string_view text;
    int width;
};

struct Blanks {
    int count;
};

/// Blanks up to the column in which the next field starts; the control column is column 1.
struct Tab {
    int column;
};

void append(std::string& line, std::string_view text);
void append(std::string& line, Integer field);
void append(std::string& line, Integers field);
void append(std::string& line, Fixed field);
void append(std::string& line, Exponent field);
void append(std::string& line, Text field);
void append(std::string& line, Blanks field);
void append(std::string& line, Tab field);
/// An integer written out in full, without padding.
void append(std::string& line, std::int64_t number);

/// The fields, one after another, as a text.
template <typename... Fields>
std::string laidOut(const Fields&... fields) {
    std::string line;
    (append(line, fields), ...);
    return line;
}

/// The field that a number takes in free-format output: 11, 15 or 24 columns.
std::string freeFormatField(std::int64_t number);
std::string freeFormatField(std::int32_t number);
std::string freeFormatField(float number);
std::string freeFormatField(double number);

}  // namespace zeltik
