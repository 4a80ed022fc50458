// The written layout of a calibration file, and the questions that name the tables.
#include "spectral/calibration_file.h"

#include <cmath>

#include "runtime/file_names.h"
#include "runtime/stop.h"

namespace zeltik {
namespace {

// Writes calibration values as lines of two exponent fields, and turns a failed open or create
// into a refused run, so a caller that gets control back holds an open file.
void requireOpen(Status status) {
    if (status != Status::Ok) refuse("OPEN I/O ERROR");
}

}  // namespace

Status writeCalibrationLine(TextOutput& file, Calibration line) {
    // Tested before the record is begun, so a rejected line leaves no trace in the file.
    if (!std::isfinite(line.gain) || !std::isfinite(line.offset)) return Status::NotANumber;
    return file.write(Exponent{line.gain, 21, 8}, Exponent{line.offset, 21, 8});
}

Status writeCalibrationFile(TextOutput& file, std::span<const Calibration> lines) {
    for (const Calibration& line : lines) {
        if (const Status status = writeCalibrationLine(file, line); status != Status::Ok) {
            return status;
        }
    }
    // Written lines may still wait in a buffer; the result of closing tells whether they arrived.
    return file.close();
}

void askAndOpen(TextInput& file, Unit unit, std::string_view question) {
    requireOpen(file.open(unit, askFileName(question)));
}

void askAndCreate(TextOutput& file, Unit unit, std::string_view question) {
    requireOpen(file.create(unit, askFileName(question)));
}

}  // namespace zeltik
