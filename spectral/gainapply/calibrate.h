// Samples turned into calibrated values, on a scale where 20000 stands for 1.0.
#pragma once

#include <span>

#include "lib/samples.h"

namespace zeltik {

struct Constants {
    double gain = 0;
    double offset = 0;
};

/// The constants of a calibration file on that scale, each limited to 20000.
Constants scaled(Constants fromFile);

/// Truncates each result and limits it to 0 to 20000; one that is not a number gives 0.
void calibrateLine(std::span<Sample> line, Constants constants);

}  // namespace zeltik
