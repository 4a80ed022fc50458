// COLJOIN: joins the first columns of two text files into a table laid out like a calibration file.
#include "runtime/console.h"
#include "runtime/stop.h"
#include "spectral/calibration_file.h"

using namespace zeltik;

namespace {

// Pairs two text files read by read, taking gain from the first and offset from the second, and
// writes each pair as a calibration line until either file gives no more. The output is closed
// before a read error is reported, so the rows written up to then are kept.
void requireWritten(Status status) {
    if (status != Status::Ok) stopAfter("ERROR WRITING ASCII FILE");
}

Status readRow(TextInput& first, TextInput& second, Calibration& row) {
    const Status status = first.read(row.gain);
    return status == Status::Ok ? second.read(row.offset) : status;
}

}  // namespace

int main() {
    TextInput first;
    TextInput second;
    TextOutput output;
    askAndOpen(first, Unit{11}, "ASCII 1ST COLUMN INPUT FILE = ");
    askAndOpen(second, Unit{12}, "ASCII 2ND COLUMN INPUT FILE = ");
    screen().freeFormat();
    askAndCreate(output, Unit{13}, "ASCII OUTPUT FILE = ");

    std::int64_t records = 0;
    // Outlives each pass, so a value that the input passes over keeps that of the row before.
    Calibration row;
    Status status = readRow(first, second, row);
    for (; status == Status::Ok; status = readRow(first, second, row)) {
        requireWritten(writeCalibrationLine(output, row));
        ++records;
    }
    requireWritten(output.close());

    screen().record(kControlBlank, "END OF FILE, # OF RECORDS = ", Integer{records, 4});
    // Only the end of a file is a normal end: columns of 5 and 3 rows give 3 records.
    if (status != Status::EndOfFile) stopAfter("ERROR READING ASCII FILE");
    stop();
}
