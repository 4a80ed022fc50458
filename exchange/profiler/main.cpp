// PROFILER: lists every pixel of a window with a running number. One pixel in all bands gives
// that pixel's spectrum.
#include "exchange/listing.h"
#include "runtime/stop.h"

using namespace zeltik;

int main() {
    Logopen("********   PROFILER   ********");

    static LineBuffer line;
    InputImage input(kListedImageUnit);
    openPatiently(input, line);
    TextOutput listing;
    askListing(listing, "OUTPUT FILENAME: ");

    Word number = 0;
    while (input.readNext(line)) {
        for (const Sample value : input.samplesIn(line)) {
            listing.require(listing.write(kControlBlank, Integer{++number, 6}, Integer{value, 6}));
        }
    }

    input.close();
    stopSilently();
}
