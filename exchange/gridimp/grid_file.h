// A grid file: a header record, then one record of single-precision reals for each row.
// docs/formats.md describes the framing. Damage of any kind is a system error.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/byte_reader.h"

namespace zeltik {

/// The header record, byte for byte.
struct GridHeader {
    std::array<char, 56> id;
    std::array<char, 8> pgm;
    std::int32_t ncol;
    std::int32_t nrow;
    std::int32_t nw;
    float xo;
    float dxo;
    float yo;
    float dyo;
};
static_assert(sizeof(GridHeader) == 92);

class GridFile {
public:
    explicit GridFile(std::string_view name);

    /// The file stands at its start: it was just opened or rewound.
    GridHeader readHeader();

    /// Fills `row` from the next record; false, from then on, once the end byte is reached.
    [[nodiscard]] bool readRow(std::span<float> row);

    void rewind();

private:
    bool readRecord(std::size_t skipped, std::span<std::byte> wanted);
    [[noreturn]] void fail(Status status) const;
    [[noreturn]] void failFraming() const;

    std::string name_;
    ByteReader reader_;
};

}  // namespace zeltik
