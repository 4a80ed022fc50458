// Diskio, through which every image is opened, created, read, written and closed.
#pragma once

#include "lib/control_block.h"
#include "lib/data_file.h"
#include "runtime/unit.h"

namespace zeltik {

enum class Operation : Word {
    /// Asks for the name. With `parameter` 0 or less it opens that image and asks for a window;
    /// otherwise it creates one of `parameter` bits, `pixels` and `bands`. Code 2 does the same.
    OpenImage = 0,
    SetWindow = 1,  ///< Computes the window from the answers that the caller put in the block.
    RewindWindow = 3,
    SkipForward = 4,  ///< By `parameter` image lines, and leaves `parameter` as it is.
    SkipBack = 5,
    CloseImage = 6,
    ReadNext = 9,
    WriteNext = 10,
    ReadLine = 11,      ///< Image line `parameter`, counted from the window's first; no advance.
    ReadCurrent = 12,   ///< Like ReadNext, but does not advance.
    WriteCurrent = 13,  ///< Like WriteNext, but does not count the record.
};

/// What an operation leaves in `parameter`.
enum class Outcome : Word { Success = 0, EndOfWindow = -1, Failure = -2 };

/// `buffer` must hold a whole record; after a read the window's samples stand at its start.
/// A failure has been shown on the screen by the time it is returned.
void Diskio(Operation operation, Unit unit, Bytes buffer, ControlBlock& block);

}  // namespace zeltik
