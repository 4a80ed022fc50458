// GAINAPPLY: applies the gains and offsets of a calibration file to the bands of an image.
#include "lib/image.h"
#include "lib/window.h"
#include "runtime/file_names.h"
#include "runtime/stop.h"
#include "spectral/gainapply/calibrate.h"

using namespace zeltik;

namespace {

constexpr Word kMostBands = 256;

// Reads one gain and offset for each element of the span, in file order, so the caller's span
// decides how many pairs the file must hold.
void readConstants(TextInput& file, std::span<Constants> bands) {
    for (Constants& band : bands) {
        if (file.read(band.gain, band.offset) != Status::Ok) {
            stopAfter("ERROR READING ASCII CALIBRATION FILE");
        }
        // Scaling comes before the echo, so the screen shows the constants that calibrateLine will
        // use and not the numbers in the file.
        band = scaled(band);
        screen().freeFormat(band.gain, band.offset);
    }
}

}  // namespace

int main() {
    Logopen("********   GAINAPPLY   ********");

    static LineBuffer line;
    InputImage input(Unit{10});
    input.open(line);
    // With all bands read, the table needs an entry for each of them, and the modulo in the loop
    // below relies on lines that arrive band after band.
    if (readsAllBands(input.block())) {
        input.requireBandOrder();
        input.requireBandsAtMost(kMostBands);
    }

    TextInput file;
    if (file.open(Unit{11}, askFileName("ASCII CALIBRATION CONSTANTS FILENAME = ")) != Status::Ok) {
        refuse("CALIBRATION FILENAME I/O ERROR");
    }

    screen().record(kControlBlank, "ENTER CALIBRATED BIL OUTPUT FILENAME");
    OutputImage output(Unit{12});
    output.create({16, input.pixels(), shapeOf(input).bands});

    // A single chosen band takes the file's first line, whichever band it is.
    static std::array<Constants, kMostBands> constants;
    readConstants(file, std::span(constants).first(output.bands()));

    for (Word index = 0; input.readNext(line); ++index) {
        // With 3 bands, the line with index 4 takes entry 1.
        calibrateLine(input.samplesIn(line), constants[index % output.bands()]);
        output.writeNext(line);
    }

    input.close();
    output.close();
    stop();
}
