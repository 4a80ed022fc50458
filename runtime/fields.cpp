// The layout of number and text fields.
#include "runtime/fields.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"

namespace zeltik {
namespace {

// Each append() adds one field to the end of a line, and laidOut() chains them. Integers are
// written in place from the right. Reals are first spelled out through Decimal, and appendReal()
// then pads the text or puts asterisks in its place. The free-format fields use the same two
// helpers with fixed widths.
constexpr char kOverflow = '*';

/// Lengthens `line` by `count` blanks, and gives them to be written over.
std::span<char> extend(std::string& line, std::size_t count) {
    line.append(count, ' ');
    return std::span(line).last(count);
}

/// Writes `value` at the right of a blank `field`. Listings spend their time here.
void placeInteger(std::int64_t value, std::span<char> field) {
    auto magnitude = static_cast<std::uint64_t>(value);
    // Negating the unsigned value also works for the lowest int64, whose magnitude no int64 can
    // hold.
    if (value < 0) magnitude = 0 - magnitude;

    std::size_t free = field.size();
    // The body runs before the test so that zero shows a digit; the field must therefore have at
    // least one column.
    do {
        field[--free] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && free > 0);

    // Digits left over or no column for the sign count as overflow: -123 fits a width of 4, but
    // gives *** in a width of 3.
    if (magnitude != 0 || (value < 0 && free == 0)) {
        std::ranges::fill(field, kOverflow);
    } else if (value < 0) {
        field[free - 1] = '-';
    }
}

/// Appends the text that `spell` gives for a finite `value`, right-justified in `width`.
template <typename Spell>
void appendReal(std::string& line, double value, int width, Spell spell) {
    // Decimal takes finite values only, so spell() is not called for others, and the empty text
    // leads to asterisks.
    const std::string text = std::isfinite(value) ? spell() : std::string();
    if (text.empty() || std::ssize(text) > width) {
        line.append(width, kOverflow);
    } else {
        line.append(width - text.size(), ' ').append(text);
    }
}

template <typename Real>
std::string freeFormatReal(Real value, int width, int exponentDigits) {
    constexpr int kDecimals = kSignificantDigits<Real> - 1;
    std::string field;
    appendReal(field, value, width, [&] {
        const Decimal decimal(value, kSignificantDigits<Real>);
        // The widest float here, -9999999.000000, fills its 15 columns exactly, so a higher limit
        // would bring asterisks.
        if (std::fabs(value) >= 1 && std::fabs(value) < 1e7) return decimal.fixed(kDecimals);
        // Decimal puts the point before the first digit, so showing one digit ahead of it lowers
        // the exponent by 1: 0.5f gives 5.000000E-01. Zero is excepted, or it would show -1.
        return decimal.sign() + decimal.digitsFrom(0, 1) + '.' + decimal.digitsFrom(1, kDecimals) +
               exponentText(value == 0 ? 0 : decimal.exponent - 1, exponentDigits);
    });
    return field;
}

}  // namespace

void append(std::string& line, std::string_view text) {
    line += text;
}

void append(std::string& line, Integer field) {
    placeInteger(field.value, extend(line, field.width));
}

void append(std::string& line, Integers field) {
    std::span<char> room = extend(line, field.values.size() * field.width);
    for (const std::int16_t value : field.values) {
        placeInteger(value, room.first(field.width));
        room = room.subspan(field.width);
    }
}

void append(std::string& line, Fixed field) {
    appendReal(line, field.value, field.width, [&] {
        return Decimal(field.value, field.significant, field.decimals).fixed(field.decimals);
    });
}

void append(std::string& line, Exponent field) {
    appendReal(line, field.value, field.width, [&] {
        // Digits asked for beyond the seventh come out of digitsFrom() as zeros.
        const Decimal decimal(field.value, std::min(field.digits, kSignificantDigits<float>));
        return decimal.sign() + '.' + decimal.digitsFrom(0, field.digits) +
               exponentText(decimal.exponent, 2);
    });
}

void append(std::string& line, Text field) {
    std::ranges::copy(field.text.substr(0, field.width), extend(line, field.width).begin());
}

void append(std::string& line, Blanks field) {
    line.append(field.count, ' ');
}

void append(std::string& line, Tab field) {
    // Tab{5} fills a line of 2 characters up to 4. A line that already reaches the column is
    // neither cut nor moved back.
    if (std::ssize(line) < field.column) line.resize(field.column - 1, ' ');
}

void append(std::string& line, std::int64_t number) {
    line += std::to_string(number);
}

std::string freeFormatField(std::int64_t number) {
    // The lowest int32, -2147483648, takes exactly 11 columns; a longer number becomes asterisks.
    return laidOut(Integer{number, 11});
}

std::string freeFormatField(std::int32_t number) {
    return freeFormatField(std::int64_t{number});
}

std::string freeFormatField(float number) {
    return freeFormatReal(number, 15, 2);
}

std::string freeFormatField(double number) {
    return freeFormatReal(number, 24, 3);
}

}  // namespace zeltik
