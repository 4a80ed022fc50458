// The look-up table of a stretch, built from mapping pairs.
#pragma once

#include <array>
#include <span>

#include "lib/samples.h"

namespace zeltik {

struct MappingPair {
    Sample input = 0;
    Sample output = 0;
};

class ToneTable {
public:
    /// Joins consecutive pairs with straight lines; before the first and after the last the table
    /// is flat. There is at least one pair. Negative values are replaced by 0 in `pairs` itself.
    void build(std::span<MappingPair> pairs);

    /// A negative sample maps like 0.
    void apply(std::span<Sample> line) const;

private:
    void drawSegment(MappingPair from, MappingPair to);

    std::array<Sample, 32768> entries_{};
};

}  // namespace zeltik
