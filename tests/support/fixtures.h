// Images and grids in memory, and their bytes on disk. Nothing here uses the code under test.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace zeltik::test {

using Row = std::vector<int>;
using Rows = std::vector<Row>;

struct Picture {
    bool operator==(const Picture&) const = default;

    int bits = 8;
    int bands = 1;
    Rows records;
};

std::ostream& operator<<(std::ostream& out, const Picture& picture);

/// `sample(record, pixel)` gives each value; both count from 1.
Picture drawn(int bits, int bands, int records, int pixels,
              const std::function<int(int, int)>& sample);

/// Each sample is 10 times its record number plus its pixel number, so that it tells its place.
Picture numbered(int bands, int records, int pixels, int bits = 8);

/// Values that look random and span the whole width of the samples.
Picture noise(int bits, int bands, int records, int pixels);

/// The records of `picture` with the given numbers, as an image of `bands` bands.
Picture picked(const Picture& picture, int bands, const Row& records);

/// Values for header words, by word number.
using Words = std::map<int, int>;

std::string headerText(const std::string& name, int bits, int bands, int records, int pixels,
                       const Words& changes = {});
int headerWord(const std::string& header, int word);

std::string dataBytes(const Picture& picture);
Picture decode(const std::string& header, const std::string& data);

std::string gridRecord(const std::string& data);
/// The file mark and the header record.
std::string gridStart(int columns, int rows);
std::string gridRow(const std::vector<float>& values);
inline const std::string kGridEnd = "\x82";

std::string repeated(const std::string& text, int times);

}  // namespace zeltik::test
