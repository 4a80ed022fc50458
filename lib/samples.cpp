// Widening and narrowing in place.
//
// A line overlaps its converted self, which would keep the compiler to one sample at a time. But
// the samples from n to 2n never overlap theirs, so the line is taken in runs that halve or double.
#include "lib/samples.h"

#include <algorithm>

namespace zeltik {

void Unpackbytes(std::span<Sample> line, const ControlBlock& block) {
    const std::span<const std::byte> bytes = bytesOf(line);
    for (Word end = block.pixels; end > 0;) {
        const Word first = end == 1 ? 0 : (end + 1) / 2;
        for (Word i = first; i < end; ++i) line[i] = std::to_integer<Sample>(bytes[i]);
        end = first;
    }
}

void Packbytes(std::span<Sample> line, const ControlBlock& block) {
    // The first sample's low byte is in its place already.
    const std::span<std::byte> bytes = bytesOf(line);
    for (Word first = 1; first < block.pixels; first *= 2) {
        const Word end = std::min(2 * first, block.pixels);
        for (Word i = first; i < end; ++i) bytes[i] = static_cast<std::byte>(line[i]);
    }
}

}  // namespace zeltik
