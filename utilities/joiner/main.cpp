// JOINER: stacks images one below another, each with an offset and a fill value of its own.
#include <cstring>

#include "lib/image.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

constexpr Sample kLargestFill = 255;

/// Where an image goes in the output line. The offset and the extra width count samples.
struct Placement {
    Word offset = 0;
    Word extraPixels = 0;
    Sample fill = 0;
};

/// In a stack, a line that lacks some of its bands would shift all the bands below it.
void requireStackable(const InputImage& input, bool isLast) {
    if (shapeOf(input).bands == 1) return;
    if (isLast) {
        input.requireBandOrder();
    } else {
        input.requireWholeLines();
    }
}

void requireMatch(const InputImage& input, const OutputImage& output) {
    if (const Shape shape = shapeOf(input);
        shape.bits != output.bits() || shape.bands != output.bands()) {
        refuse("THE WINDOW HAS ", shape.bits, " BITS AND ", shape.bands, " BANDS; IT MUST HAVE ",
               output.bits(), " BITS AND ", output.bands(), " BANDS");
    }
}

/// What the user leaves out of the answer stays as it was for the image before.
void askPlacement(const InputImage& input, Bytes line, Placement& placement) {
    screen().freeFormat("ENTER INPUT FILE OFFSET, EXTRA NO. PIXELS, FILL DN");
    readAnswer(placement.offset, placement.extraPixels, placement.fill);
    placement.fill = std::min(placement.fill, kLargestFill);

    // The whole record is read in behind the left fill, however little of it the window takes.
    const auto limit = (std::ssize(line) - input.block().recordBytes) / (input.bits() / 8);
    if (placement.offset < 0 || placement.offset > limit) {
        refuse("THE OFFSET IS ", placement.offset, "; FOR THIS IMAGE IT MUST BE 0 TO ", limit);
    }
}

Shape outputShape(const InputImage& first, const Placement& placement, Bytes line) {
    Shape shape = shapeOf(first);
    const auto width = std::int64_t{shape.pixels} + placement.offset + placement.extraPixels;
    const auto limit = std::ssize(line) / (shape.bits / 8);
    if (width < 1 || width > limit) {
        refuse("THE OUTPUT WOULD BE ", width, " PIXELS WIDE; IT MUST BE 1 TO ", limit);
    }
    shape.pixels = static_cast<Word>(width);
    return shape;
}

/// An 8-bit sample takes the low byte of `value`.
void fill(Bytes bytes, Sample value, Word bits) {
    if (bits == 8) {
        std::ranges::fill(bytes, static_cast<std::byte>(value));
    } else {
        for (std::size_t i = 0; i < bytes.size() / 2; ++i) std::memcpy(&bytes[2 * i], &value, 2);
    }
}

void appendLines(InputImage& input, const Placement& placement, Bytes line, OutputImage& output) {
    const Word sampleBytes = input.bits() / 8;
    const Word imageEnd = std::min(placement.offset + input.pixels(), output.pixels());
    const Bytes left = line.first(placement.offset * sampleBytes);
    const Bytes right = line.first(output.block().recordBytes).subspan(imageEnd * sampleBytes);

    fill(left, placement.fill, input.bits());
    while (input.readNext(line.subspan(left.size()))) {
        fill(right, placement.fill, input.bits());
        output.writeNext(line, StopCode{10});
    }
}

}  // namespace

int main() {
    Logopen("JOINER");

    Word appended = 0;
    screen().freeFormat("ENTER NO. OF FILES TO APPEND");
    readAnswer(appended);
    if (appended < 0) stop();

    static RecordBuffer line;
    InputImage input(Unit{10});
    OutputImage output(Unit{11});
    Placement placement;
    for (Word index = 0; index <= appended; ++index) {
        const bool isFirst = index == 0;
        input.open(line, StopCode{21 + index});
        input.requireSampleWidth();
        if (!isFirst) requireMatch(input, output);
        if (appended > 0) requireStackable(input, index == appended);

        askPlacement(input, line, placement);
        runLog().freeFormat("            OFFSET = ", placement.offset);
        if (isFirst) output.create(outputShape(input, placement, line), StopCode{31});

        appendLines(input, placement, line, output);
        input.close();
    }

    output.close();
    stop();
}
