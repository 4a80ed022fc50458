// The image control block: all that is known about one open image.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace zeltik {

using Word = std::int32_t;

/// The header stores the members from `parameter` to `reserved30`, in this order. Lines, pixels,
/// bands and records count from 1. Where a member has two meanings, the first is the user's
/// answer and the second what the window computation makes of it.
struct ControlBlock {
    Word parameter = 0;   ///< The request before a call of Diskio, its Outcome after.
    Word pixels = 0;      ///< Samples in a delivered line.
    Word lines = 0;       ///< Lines delivered; of an output, the last record written.
    Word firstPixel = 0;  ///< Of the window.
    Word firstLine = 0;   ///< First line; logical number of the window's first record.
    Word pixelSkip = 0;   ///< Pixels passed over between two that are delivered.
    Word lineSkip = 0;    ///< Lines passed over; records passed over.
    std::array<char, 16> fileName{};
    Word recordBytes = 0;
    Word bands = 0;
    Word currentRecord = 0;    ///< Stored number of the next record to transfer.
    Word windowPixels = 0;     ///< Pixels wanted, 0 for all; pixels that the window spans.
    Word windowRecords = 0;    ///< Lines wanted, 0 for all; records that the window spans.
    Word noPrompt = 0;         ///< Not 0: the image's name is read without a question.
    Word bandFirstRecord = 0;  ///< Stored number of logical record 1.
    Word bandIncrement = 0;    ///< Stored records from one logical record to the next.
    Word volumeName = 0;       ///< Four characters that nothing uses.
    Word outputFlag = 0;       ///< 1 for a created image, whose header is rewritten on closing.
    Word recordsPerLine = 0;   ///< `bands` when one band was chosen, 1 in all-bands mode.
    Word pixelsPerLine = 0;    ///< Samples in a stored record.
    Word recordsInFile = 0;
    Word bitsPerPixel = 0;
    Word lastWindowRecord = 0;  ///< Logical number.
    Word lastWindowPixel = 0;
    Word band = 0;  ///< Band wanted, negative for all; a band of the image.
    Word reserved29 = 0;
    Word reserved30 = 0;
    Word headerUnit = 0;
    std::array<Word, 225> spare{};
};
static_assert(sizeof(ControlBlock) == 256 * sizeof(Word));

constexpr std::string_view storedName(const ControlBlock& block) {
    return {block.fileName.data(), block.fileName.size()};
}

/// The nearest value that a word can hold. No image comes near the limits, so a position that
/// is held at one of them still lies outside every window.
constexpr Word saturated(std::int64_t value) {
    using Limits = std::numeric_limits<Word>;
    return static_cast<Word>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// The place in the data file of a logical record.
constexpr Word storedRecord(const ControlBlock& block, std::int64_t logicalRecord) {
    return saturated((logicalRecord - 1) * block.bandIncrement + block.bandFirstRecord);
}

}  // namespace zeltik
