// The replication of pixels along a line.
#pragma once

#include <span>

#include "lib/samples.h"

namespace zeltik {

/// Spreads the samples at the front of `line` over all of it, each `factor` times.
/// The length of `line` is a multiple of `factor`.
void replicatePixels(std::span<Sample> line, Word factor);

}  // namespace zeltik
