// CALMERGE: averages several calibration files, band by band, into one.
#include <algorithm>
#include <array>

#include "runtime/console.h"
#include "runtime/stop.h"
#include "spectral/calibration_file.h"

using namespace zeltik;

namespace {

// Keeps a running sum of gain and offset for each band and adds one input file after another to
// it. When the user has no more files, or 32 have been read, the sums are divided by the number of
// files. The output is asked for only after the last input, so a failed read leaves no output
// behind.
constexpr std::int32_t kMostBands = 1024;
constexpr int kMostFiles = 32;

/// The sums are rounded to single precision after each file.
void addFile(std::span<Calibration> sums) {
    TextInput file;
    askAndOpen(file, Unit{11}, "ASCII CALIBRATION INPUT FILE = ");
    for (Calibration& sum : sums) {
        // Starts at zero for each band, so a value that the input passes over, as in "2,/", adds 0
        // and not the value of the band before.
        Calibration line;
        if (file.read(line.gain, line.offset) != Status::Ok) stopAfter("ERROR READING ASCII FILE");
        sum = {sum.gain + line.gain, sum.offset + line.offset};
    }
}

}  // namespace

int main() {
    std::int32_t bands = 0;
    screen().record(kControlBlank, "HOW MANY BANDS (BIL) IN THIS FILE ", kKeepOnLine);
    readAnswer(bands);
    if (bands > kMostBands) refuse(bands, " BANDS; THE LIMIT IS ", kMostBands);

    static std::array<Calibration, kMostBands> storage;
    // A negative count becomes 0: files are then opened, but no line is read from them.
    const std::span<Calibration> table = std::span(storage).first(std::max(bands, 0));
    int files = 0;
    // The body runs at least once, so the later division by the number of files is never by zero.
    do {
        addFile(table);
        ++files;
        screen().record(kControlBlank, "READ ANOTHER ASCII FILE (Y/N): ", kKeepOnLine);
    } while (answersYes() && files < kMostFiles);
    if (files == kMostFiles) {
        screen().freeFormat("MAX NUMBER OF FILES ENTERED (32), PROCESSING CONTINUES");
    }

    screen().freeFormat();
    TextOutput output;
    askAndCreate(output, Unit{12}, "ASCII CALIBRATION OUTPUT FILE = ");

    const auto count = static_cast<float>(files);
    for (Calibration& line : table) line = {line.gain / count, line.offset / count};
    if (writeCalibrationFile(output, table) != Status::Ok) stopAfter("ERROR WRITING ASCII FILE");
    stop();
}
