// RAMPGEN: makes a test image whose samples rise by one from pixel to pixel and from line to line.
#include "lib/image.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

/// Keeps the low 16 bits, so the ramp starts again after 65535.
void fillRamp(Word first, std::span<Sample> line) {
    auto value = static_cast<std::uint16_t>(first);
    for (Sample& sample : line) sample = static_cast<Sample>(value++);
}

}  // namespace

int main() {
    Logopen("----- RAMPGEN -----");

    Word lines = 0;
    Shape shape{};
    screen().freeFormat("HOW MANY LINES,PIXELS,NBITS,NBANDS");
    readAnswer(lines, shape.pixels, shape.bits, shape.bands);
    if (shape.pixels < 1 || shape.pixels > kLineSamples) {
        refuse("PIXELS IS ", shape.pixels, "; IT MUST BE 1 TO ", kLineSamples);
    }
    if (shape.bits != 8 && shape.bits != 16)
        refuse("NBITS IS ", shape.bits, "; IT MUST BE 8 OR 16");

    OutputImage output(Unit{11});
    output.create(shape);

    static LineBuffer line;
    for (Word index = 0; index < lines && shape.bands > 0; ++index) {
        fillRamp(index, output.samplesIn(line));
        const Bytes record = output.narrow(line);
        for (Word band = 0; band < shape.bands; ++band) output.writeNext(record);
    }

    output.close();
    stop();
}
