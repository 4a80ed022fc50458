// Widening and narrowing in place.
//
// Source and destination overlap, which would keep the compiler to one sample at a time. Taking
// a group of samples into registers before any of it is stored lets it move the group at once.
#include "lib/samples.h"

#include <cstring>

namespace zeltik {
namespace {

constexpr Word kGroup = 32;

template <typename From, typename To, Word kCount>
void convert(std::span<std::byte> line, Word first) {
    std::array<From, kCount> from;
    std::array<To, kCount> to;
    std::memcpy(from.data(), &line[first * sizeof(From)], sizeof from);
    for (Word i = 0; i < kCount; ++i) to[i] = static_cast<To>(from[i]);
    std::memcpy(&line[first * sizeof(To)], to.data(), sizeof to);
}

}  // namespace

void Unpackbytes(std::span<Sample> line, const ControlBlock& block) {
    // From the end, so that each byte is read before a sample takes its place.
    const auto bytes = bytesOf(line);
    Word left = block.pixels;
    for (; left >= kGroup; left -= kGroup)
        convert<std::uint8_t, Sample, kGroup>(bytes, left - kGroup);
    for (; left >= 1; --left) convert<std::uint8_t, Sample, 1>(bytes, left - 1);
}

void Packbytes(std::span<Sample> line, const ControlBlock& block) {
    const auto bytes = bytesOf(line);
    const Word pixels = block.pixels;
    Word done = 0;
    for (; done + kGroup <= pixels; done += kGroup)
        convert<Sample, std::uint8_t, kGroup>(bytes, done);
    for (; done < pixels; ++done) convert<Sample, std::uint8_t, 1>(bytes, done);
}

}  // namespace zeltik
