// DNLIST: lists the sample values of image windows on the screen, on the printer or in a file.
#include "exchange/listing.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

constexpr int kScreenColumns = 72;
constexpr int kPrinterColumns = 128;

void listLine(std::span<const Sample> samples, int fieldWidth, int columns, TextOutput& listing) {
    const std::size_t perRecord = columns / fieldWidth;
    for (std::size_t first = 0; first < samples.size(); first += perRecord) {
        const auto values = samples.subspan(first, std::min(perRecord, samples.size() - first));
        listing.require(listing.write(kControlBlank, Integers{values, fieldWidth}));
    }
}

}  // namespace

int main() {
    TextOutput listing;
    const std::string device = askListing(listing, "Listing device (CON, PRN, OR diskfile)? ");
    // Only this spelling asks for the wide layout; the printer's other names get the narrow one.
    const bool wide = device == laidOut(Text{"PRN", static_cast<int>(device.size())});
    Logopen("********   DNLIST   ********");

    static LineBuffer line;
    InputImage input(kListedImageUnit);
    do {
        openPatiently(input, line);
        while (input.readNext(line)) {
            listLine(input.samplesIn(line), input.bits() == 8 ? 4 : 6,
                     wide ? kPrinterColumns : kScreenColumns, listing);
        }
        input.close();
        listing.require(listing.flush());
        screen().record(kControlBlank, "ANOTHER DNLIST?");
    } while (answersYes());

    stop("DNLIST", ExitStatus::Done);
}
