// Samples, the buffers that hold a line of them, and the conversion between 8 and 16 bits.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "lib/control_block.h"

namespace zeltik {

/// What programs compute on, whatever the width of their images.
using Sample = std::int16_t;
static_assert(std::endian::native == std::endian::little,
              "16-bit records are used as samples where they lie, low byte first");

inline constexpr Word kLineSamples = 8192;

/// For a line that is computed on.
using LineBuffer = std::array<Sample, kLineSamples>;

/// For a record that is only moved.
using RecordBuffer = std::array<std::byte, sizeof(LineBuffer)>;

/// The storage of `line`, for a record as it is stored.
inline std::span<std::byte> bytesOf(std::span<Sample> line) {
    return std::as_writable_bytes(line);
}

/// Widens the first `pixels` bytes of `line` to samples of 0 to 255, in place.
void Unpackbytes(std::span<Sample> line, const ControlBlock& block);

/// Narrows the first `pixels` samples of `line` to their low bytes, in place.
void Packbytes(std::span<Sample> line, const ControlBlock& block);

}  // namespace zeltik
