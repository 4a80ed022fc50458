// Grid values mapped onto the samples 1 to 255, with 0 kept for "no data".
#pragma once

#include <span>

#include "lib/samples.h"

namespace zeltik {

/// A value of 1.0E30 or more is a no-data value (DVAL), and so is one that is not finite.
struct GridStatistics {
    void add(std::span<const float> row);

    float minimum = 1.0E38F;
    float maximum = -1.0E38F;
    Word noDataCount = 0;
};

class GridScaling {
public:
    /// The minimum and the maximum differ.
    explicit GridScaling(const GridStatistics& statistics);

    /// A sample is value times scale, plus offset, plus a half, truncated.
    [[nodiscard]] float scale() const { return scale_; }
    [[nodiscard]] float offset() const { return offset_; }

    void mapRow(std::span<const float> row, std::span<Sample> line) const;

private:
    [[nodiscard]] long double byStoredScale(float value) const;

    float minimum_;
    float maximum_;
    float scale_;
    float offset_;
};

}  // namespace zeltik
