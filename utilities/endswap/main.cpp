// ENDSWAP: copies a window of an image with the two bytes of every pair exchanged.
#include <cstring>

#include "lib/image.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

/// A last byte that has no partner stays where it is.
void swapBytePairs(Bytes bytes) {
    for (std::size_t pair = 0; pair < bytes.size() / 2; ++pair) {
        std::uint16_t value = 0;
        std::memcpy(&value, &bytes[2 * pair], 2);
        value = std::rotl(value, 8);
        std::memcpy(&bytes[2 * pair], &value, 2);
    }
}

}  // namespace

int main() {
    Logopen("===========   ENDSWAP   ===========");

    static RecordBuffer record;
    InputImage input(Unit{10});
    input.open(record);
    input.requireSampleWidth();
    OutputImage output(Unit{11});
    output.create(shapeOf(input));

    // The last byte of an odd window pairs with the one behind it, if the record has one.
    const Word count = std::min(output.block().recordBytes + 1, input.block().recordBytes);
    while (input.readNext(record)) {
        swapBytePairs(Bytes(record).first(count));
        output.writeNext(record);
    }

    input.close();
    output.close();
    stop();
}
