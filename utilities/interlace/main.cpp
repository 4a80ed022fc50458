// INTERLACE: builds one multi-band image from several images that each supply a band.
#include <string>

#include "lib/image.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

/// What the windows of all band images must have in common.
struct BandSize {
    explicit BandSize(const InputImage& image)
        : pixels(image.pixels()), lines(image.lines()), bits(image.bits()) {}

    bool operator==(const BandSize&) const = default;

    [[nodiscard]] std::string text() const {
        return laidOut(pixels, " PIXELS, ", lines, " LINES, ", bits, " BITS");
    }

    Word pixels;
    Word lines;
    Word bits;
};

void openBand(InputImage& input, Word band, Bytes record) {
    screen().record(kControlBlank, "ENTER FILENAME BAND", Integer{band, 5});
    input.open(record, StopCode{12});
}

/// Puts each line straight into its place, so that only one band image is ever open.
void copyBand(InputImage& input, Word band, Bytes record, OutputImage& output) {
    for (std::int64_t line = 0; line < input.lines(); ++line) {
        input.read(record, StopCode{14});
        output.seek(line * output.bands() + band);
        output.writeNext(record, StopCode{15});
    }
    input.close();
}

}  // namespace

int main() {
    Logopen("**********   INTERLACE   **********");

    Word bands = 0;
    screen().record(kControlBlank, "ENTER NUMBER OF BANDS TO BE INTERLEAVED");
    readAnswer(bands);
    if (bands < 1) stopSilently();

    static RecordBuffer record;
    InputImage input(Unit{12});
    openBand(input, 1, record);
    const BandSize firstSize(input);

    screen().freeFormat();
    screen().record(kControlBlank, "ENTER BAND INTERLEAVED OUTPUT FILENAME");
    OutputImage output(Unit{13});
    output.create({input.bits(), input.pixels(), bands}, StopCode{13});
    copyBand(input, 1, record, output);

    for (Word band = 2; band <= bands; ++band) {
        openBand(input, band, record);
        if (const BandSize size(input); size != firstSize) {
            refuse("BAND ", band, " HAS ", size.text(), "; IT MUST HAVE ", firstSize.text());
        }
        copyBand(input, band, record, output);
    }

    output.close();
    stopSilently();
}
