// The `header` file of an image: a tag line, then the control block's first 30 words.
#pragma once

#include "lib/control_block.h"
#include "platform/file.h"
#include "runtime/text_input.h"

namespace zeltik {

/// The largest value that a header's five-character field holds.
inline constexpr Word kLargestHeaderValue = 99999;

/// One less, because a closed image's header also holds the number of the next record.
inline constexpr Word kMostRecords = kLargestHeaderValue - 1;

/// Reads the first line. A header without one is a system error.
[[nodiscard]] bool readHeaderTag(TextInput& header);

/// Reads the other lines. After a failure the words read so far stay in `block`.
Status readHeaderWords(TextInput& header, ControlBlock& block);

/// Writes the whole header from the start of the file. Its length never varies.
Status writeHeader(File& header, const ControlBlock& block);

}  // namespace zeltik
