// The files open on the image units, and the transfer of one record of a `data` file.
#pragma once

#include <cstddef>
#include <span>

#include "lib/control_block.h"
#include "platform/file.h"
#include "runtime/unit.h"

namespace zeltik {

using Bytes = std::span<std::byte>;

/// An image's data file is open on the unit that the program chose, from 0 to 49, and its header
/// on this one.
constexpr Unit headerUnitOf(Unit unit) {
    return Unit{numberOf(unit) + 50};
}

File& fileOn(Unit unit);

/// Reads the `count` bytes of record `currentRecord`; EndOfFile if any of them is missing.
Status Getrec(Unit unit, Word count, Bytes buffer, const ControlBlock& block);

/// Writes the first `count` bytes as record `currentRecord`, which a header must be able to count.
Status Putrec(Unit unit, Word count, Bytes buffer, const ControlBlock& block);

}  // namespace zeltik
