// Calibration files: one line a band, holding its gain and its offset.
#pragma once

#include <span>
#include <string_view>

#include "runtime/text_input.h"
#include "runtime/text_output.h"

namespace zeltik {

/// A line of a calibration file: a calibrated value is gain times sample plus offset.
struct Calibration {
    float gain = 0;
    float offset = 0;
};

/// Fails for a value that is not finite, which no reader could take back.
Status writeCalibrationLine(TextOutput& file, Calibration line);

/// Writes all the lines and closes the file.
Status writeCalibrationFile(TextOutput& file, std::span<const Calibration> lines);

/// Each asks for a name, and stops the run with "OPEN I/O ERROR" if it is of no use.
void askAndOpen(TextInput& file, Unit unit, std::string_view question);
void askAndCreate(TextOutput& file, Unit unit, std::string_view question);

}  // namespace zeltik
