// The window of an input image: which records are read, and which samples of each are delivered.
#pragma once

#include <string_view>

#include "lib/control_block.h"
#include "lib/data_file.h"

namespace zeltik {

/// Asks the two window questions. What the user leaves out stays as the header has it.
void askWindow(ControlBlock& block);

/// Why the answers in `block` make no window; empty if they make one.
std::string_view windowFault(const ControlBlock& block);

/// Turns sound answers into the window's words, and shows the result on the screen and in the log.
void setWindow(ControlBlock& block);

/// Moves the window's samples to the front of a record that was just read.
void gatherWindow(Bytes record, const ControlBlock& block);

/// Whether every band of a multi-band image is read, each record as a line of its own.
bool readsAllBands(const ControlBlock& block);

/// Whether, besides, the window starts at the first band of an image line and skips no record.
bool isInBandOrder(const ControlBlock& block);

/// Whether, besides, it ends with the last band of an image line.
bool holdsWholeLines(const ControlBlock& block);

}  // namespace zeltik
