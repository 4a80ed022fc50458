// The range of a grid, and its samples.
#include "exchange/gridimp/scaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zeltik {
namespace {

// Gathers the extremes of the valid grid values, then maps that range linearly onto 1 to 255.
// Values that fail the validity test are counted in the first step and become 0 in the second, so
// both steps must use the same test.
constexpr float kNoData = 1.0E30F;

// NaN fails both comparisons, and negative infinity fails the second.
bool isValid(float value) {
    return value < kNoData && value >= std::numeric_limits<float>::lowest();
}

}  // namespace

void GridStatistics::add(std::span<const float> row) {
    GridStatistics sofar = *this;
    for (const float value : row) {
        if (isValid(value)) {
            sofar.minimum = std::min(sofar.minimum, value);
            sofar.maximum = std::max(sofar.maximum, value);
        } else {
            ++sofar.noDataCount;
        }
    }
    *this = sofar;
}

// For a grid from 0 to 127 the scale is 2 and the offset 1: 0 gives 1.5, cut to 1, and 127 gives
// 255.5, cut to 255. The offset uses the members before it, so their declaration order matters.
GridScaling::GridScaling(const GridStatistics& statistics)
    : minimum_(statistics.minimum),
      maximum_(statistics.maximum),
      scale_(static_cast<float>(254 / (double{maximum_} - minimum_))),
      offset_(static_cast<float>(1 - double{scale_} * minimum_)) {}

void GridScaling::mapRow(std::span<const float> row, std::span<Sample> line) const {
    const auto mapWith = [&](auto level) {
        std::ranges::transform(row, line.begin(), [&](float value) {
            if (!isValid(value)) return Sample{0};
            return static_cast<Sample>(level(std::min(std::max(value, minimum_), maximum_)));
        });
    };

    // For a small range far from zero the single-precision offset is too coarse to meet both ends.
    if (std::trunc(byStoredScale(minimum_)) == 1 && std::trunc(byStoredScale(maximum_)) == 255) {
        mapWith([this](float value) { return byStoredScale(value); });
    } else {
        const double range = double{maximum_} - minimum_;
        // Subtracting the minimum first keeps the ends in place: it gives 1.5 and the maximum
        // about 255.5, which truncate to 1 and 255.
        mapWith([&](double value) { return (value - minimum_) * 254 / range + 1.5; });
    }
}

long double GridScaling::byStoredScale(float value) const {
    return static_cast<long double>(value) * scale_ + offset_ + 0.5L;
}

}  // namespace zeltik
