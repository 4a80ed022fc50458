// An independent reading of the file formats.
#include "tests/support/fixtures.h"

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace zeltik::test {
namespace {

template <typename Value>
std::string bytesOf(Value value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Picture& picture) {
    out << picture.bits << " bits, " << picture.bands << " bands, " << picture.records.size()
        << " records:";
    for (std::size_t record = 0; record < picture.records.size() && record < 24; ++record) {
        const Row& row = picture.records[record];
        out << "\n   ";
        for (std::size_t pixel = 0; pixel < row.size() && pixel < 24; ++pixel)
            out << ' ' << row[pixel];
    }
    return out;
}

Picture drawn(int bits, int bands, int records, int pixels,
              const std::function<int(int, int)>& sample) {
    Picture picture{bits, bands, Rows(records, Row(pixels))};
    for (int record = 1; record <= records; ++record) {
        for (int pixel = 1; pixel <= pixels; ++pixel) {
            const int value = sample(record, pixel);
            picture.records[record - 1][pixel - 1] =
                bits == 8 ? value & 0xFF : static_cast<std::int16_t>(value);
        }
    }
    return picture;
}

Picture numbered(int bands, int records, int pixels, int bits) {
    return drawn(bits, bands, records, pixels,
                 [](int record, int pixel) { return 10 * record + pixel; });
}

Picture noise(int bits, int bands, int records, int pixels) {
    std::uint32_t state = 1;
    return drawn(bits, bands, records, pixels, [&](int, int) {
        state = state * 1664525 + 1013904223;
        return static_cast<int>(state >> 16);
    });
}

Picture picked(const Picture& picture, int bands, const Row& records) {
    Picture result{picture.bits, bands, {}};
    for (const int record : records) result.records.push_back(picture.records.at(record - 1));
    return result;
}

std::string headerText(const std::string& name, int bits, int bands, int records, int pixels,
                       const Words& changes) {
    Words words = changes;
    words.insert({{4, 1},
                  {5, 1},
                  {12, pixels * bits / 8},
                  {13, bands},
                  {18, 1},
                  {23, pixels},
                  {24, records},
                  {25, bits},
                  {28, 1}});
    std::ostringstream text;
    text << "Image ProcSys:  ZELTIK\r\n";
    for (int word = 1; word <= 30; ++word) {
        if (word == 8) text << "any label       " << name << "\r\n";
        if (word < 8 || word > 11)
            text << "any label       " << std::setw(5) << words[word] << "\r\n";
    }
    return text.str();
}

int headerWord(const std::string& header, int word) {
    std::istringstream lines(header);
    std::string line;
    for (int skip = word < 8 ? word : word - 3; skip >= 0; --skip) std::getline(lines, line);
    return std::stoi(line.substr(16, 5));
}

std::string dataBytes(const Picture& picture) {
    std::string data;
    for (const Row& row : picture.records) {
        for (const int sample : row) data.append(bytesOf(sample), 0, picture.bits / 8);
    }
    return data;
}

Picture decode(const std::string& header, const std::string& data) {
    const int bits = headerWord(header, 25);
    const int records = headerWord(header, 24);
    const int recordBytes = headerWord(header, 12);
    if (std::ssize(data) != std::int64_t{records} * recordBytes) {
        throw std::runtime_error("the data file does not hold what its header counts");
    }
    return drawn(bits, headerWord(header, 13), records, headerWord(header, 23),
                 [&](int record, int pixel) {
                     const int at = (record - 1) * recordBytes + (pixel - 1) * bits / 8;
                     return (data[at] & 0xFF) + (bits == 8 ? 0 : 256 * data[at + 1]);
                 });
}

std::string gridRecord(const std::string& data) {
    std::string record;
    std::size_t done = 0;
    for (; data.size() - done > 128; done += 128)
        record += '\x81' + data.substr(done, 128) + '\x81';
    const auto length = static_cast<char>(data.size() - done);
    return record + length + data.substr(done) + length;
}

std::string gridStart(int columns, int rows) {
    std::string header = "A SMALL GRID";
    header.resize(56, ' ');
    header += "GRIDDER " + bytesOf(columns) + bytesOf(rows) + bytesOf(1) + bytesOf(-120.5F) +
              bytesOf(0.25F) + bytesOf(40.0F) + bytesOf(0.0F);
    return '\x4B' + gridRecord(header);
}

std::string gridRow(const std::vector<float>& values) {
    std::string data = "none";
    for (const float value : values) data += bytesOf(value);
    return gridRecord(data);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

}  // namespace zeltik::test
