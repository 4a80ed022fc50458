// The line that stands in for a bad one.
#pragma once

#include <span>

#include "lib/samples.h"

namespace zeltik {

/// Rebuilds line `step` of the `gap` bad lines between two good ones. The share of the difference
/// that is added to `above` is truncated toward zero.
void interpolateLine(std::span<const Sample> above, std::span<const Sample> below, Word step,
                     Word gap, std::span<Sample> rebuilt);

}  // namespace zeltik
