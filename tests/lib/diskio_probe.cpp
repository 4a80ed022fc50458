// Calls Diskio as its standard input says, for the operations that no program uses.
//
// An answer is: operation, parameter, currentRecord, pixels, lineSkip; what is left out stays.
// After each call it shows "=", the outcome, currentRecord and the buffer's first byte.
#include "lib/diskio.h"
#include "lib/run_log.h"
#include "lib/samples.h"
#include "runtime/stop.h"

using namespace zeltik;

int main() {
    Logopen("PROBE");
    static RecordBuffer buffer;
    static ControlBlock block;
    Word operation = 0;
    while (keyboard().read(operation, block.parameter, block.currentRecord, block.pixels,
                           block.lineSkip) == Status::Ok) {
        Diskio(Operation{operation}, Unit{10}, buffer, block);
        screen().record(" =", block.parameter, " ", block.currentRecord, " ",
                        std::to_integer<int>(buffer[0]));
    }
    stopSilently();
}
