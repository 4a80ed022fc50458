// ENLARGE: enlarges a window of an image by repeating every pixel and every line.
#include "geometry/enlarge/replicate.h"
#include "lib/image.h"
#include "lib/window.h"
#include "runtime/stop.h"

using namespace zeltik;

int main() {
    Logopen("******   ENLARGE   ******");

    Word expansionFactor = 0;
    screen().freeFormat(" ENTER THE EXPANSION FACTOR DESIRED.");
    readAnswer(expansionFactor);
    if (expansionFactor < 1) {
        refuse("THE EXPANSION FACTOR IS ", expansionFactor, "; IT MUST BE 1 OR MORE");
    }

    static LineBuffer line;
    InputImage input(Unit{10});
    input.open(bytesOf(line));
    if (input.pixels() > kLineSamples / expansionFactor) refuse("EXPANSION FACTOR TOO LARGE");
    input.requireSampleWidth();
    if (readsAllBands(input.block())) input.requireWholeLines();

    Shape shape = shapeOf(input);
    shape.pixels *= expansionFactor;
    OutputImage output(Unit{11});
    output.create(shape);

    // The copies of a record lie a whole image line apart, so that the bands stay interleaved.
    for (Word index = 0; input.readNext(line); ++index) {
        replicatePixels(output.samplesIn(line), expansionFactor);
        const Bytes record = output.narrow(line);
        const std::int64_t linesAbove = std::int64_t{index / shape.bands} * expansionFactor;
        for (Word copy = 0; copy < expansionFactor; ++copy) {
            output.seek((linesAbove + copy) * shape.bands + index % shape.bands + 1);
            output.writeNext(record);
        }
    }

    input.close();
    output.close();
    stop();
}
