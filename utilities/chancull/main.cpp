// CHANCULL: copies a multi-band image without the bands that the user lists.
#include "lib/image.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

constexpr std::size_t kMostDeletions = 999;
constexpr StopCode kOutputFailure{4};

/// Gives the bands in rising order.
std::span<const Word> askDeletions(Word bands) {
    // The extra element gives the answer after the 999th deletion a place to be read into, whether
    // it is the closing 0 or one band too many. Static storage keeps the returned span valid after
    // the call.
    static std::array<Word, kMostDeletions + 1> list;
    std::size_t count = 0;
    while (true) {
        Word& entry = list[count];
        screen().record(kControlBlank, "ENTER BAND TO DELETE  ( 0 - ENDS LOOP)  ", kKeepOnLine);
        readAnswer(entry);
        if (entry == 0) return std::span(list).first(count);

        // The floor is 0 for the first entry, so negative answers are rejected here too. A
        // rejected entry leaves count alone, and the next answer overwrites it.
        if (entry <= (count == 0 ? 0 : list[count - 1])) {
            screen().freeFormat("***   BAND IS LESS THAN OR EQUAL TO PREVIOUS ENTRY   ***");
        } else if (entry > bands) {
            screen().freeFormat("***   BAND IS GREATER THAN HIGHEST CHANNEL   ***");
        } else if (++count > kMostDeletions) {
            refuse("TOO MANY BANDS TO DELETE; THE LIMIT IS ", kMostDeletions);
        }
    }
}

}  // namespace

int main() {
    Logopen("---*** CHANCULL ***---");

    static RecordBuffer record;
    InputImage input(Unit{10});
    input.open(record);
    // The loop below derives each band from the record's position, which holds only if the window
    // starts on band 1 and takes records without gaps.
    if (input.bands() > 1) input.requireBandOrder();

    screen().freeFormat();
    const std::span<const Word> deletions = askDeletions(input.bands());
    freeFormatInBoth("BANDS TO BE DELETED FROM NEW BIL FILE");
    freeFormatInBoth(deletions);

    OutputImage output(Unit{11});
    const Word keptBands = input.bands() - static_cast<Word>(deletions.size());
    output.create({input.bits(), input.pixels(), keptBands}, kOutputFailure);

    for (Word index = 0; input.readNext(record); ++index) {
        // With four bands, index 5 gives 5 % 4 + 1 = band 2.
        const Word band = index % input.bands() + 1;
        // The binary search relies on the rising order that askDeletions enforces.
        if (!std::ranges::binary_search(deletions, band)) output.writeNext(record, kOutputFailure);
    }

    input.close();
    output.close();
    stop();
}
