// Building and applying the look-up table.
#include "enhance/tonecurv/tone_table.h"

#include <algorithm>

namespace zeltik {

void ToneTable::build(std::span<MappingPair> pairs) {
    for (MappingPair& pair : pairs) {
        pair = {std::max<Sample>(pair.input, 0), std::max<Sample>(pair.output, 0)};
    }
    // The pairs need not be sorted: what is drawn later covers what was drawn before.
    std::fill_n(entries_.begin(), pairs.front().input + 1, pairs.front().output);
    for (std::size_t i = 1; i < pairs.size(); ++i) drawSegment(pairs[i - 1], pairs[i]);
    std::fill(entries_.begin() + pairs.back().input, entries_.end(), pairs.back().output);
}

void ToneTable::apply(std::span<Sample> line) const {
    // Two loops, because the first alone is vectorised.
    for (Sample& sample : line) sample = std::max<Sample>(sample, 0);
    for (Sample& sample : line) sample = entries_[sample];
}

void ToneTable::drawSegment(MappingPair from, MappingPair to) {
    const int run = to.input - from.input;
    if (run <= 0) return;

    // The slope is narrowed on purpose: the table's halves round by its single-precision value.
    const double slope = static_cast<float>(static_cast<double>(to.output - from.output) / run);
    const double rounding = slope < 0 ? -0.5 : 0.5;
    for (int step = 1; step <= run; ++step) {
        const auto rise = static_cast<int>(step * slope + rounding);
        entries_[from.input + step] = static_cast<Sample>(from.output + rise);
    }
}

}  // namespace zeltik
