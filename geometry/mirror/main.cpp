// MIRROR: turns a window of an image upside down.
#include "lib/image.h"
#include "lib/window.h"
#include "runtime/stop.h"

using namespace zeltik;

int main() {
    Logopen("*******   MIRROR   ******");

    static RecordBuffer record;
    InputImage input(Unit{10});
    input.open(record);
    OutputImage output(Unit{11});
    output.create(shapeOf(input));

    // The bands of an image line keep their order. Any other window is reversed record by record.
    const Word group = holdsWholeLines(input.block()) ? input.bands() : 1;
    for (Word first = input.lines() - group + 1; first >= 1; first -= group) {
        input.seekLine(first);
        for (Word band = 0; band < group; ++band) {
            input.read(record);
            output.writeNext(record, StopCode{4});
        }
    }

    input.close();
    output.close();
    stop();
}
