// TURNIMG: turns one band of an image a quarter turn clockwise.
//
// A scene does not fit in memory, so the window is read once for every strip of columns that does.
#include "lib/image.h"
#include "lib/window.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

constexpr Word kLongestSide = 16384;
constexpr Word kTurnSamples = 172032;

/// Window columns, one after another, each from the window's last line up to its first.
struct Strip {
    std::span<Sample> samples;
    Word height;
    Word firstColumn;
    Word width;
};

/// Stores the strip's part of a line in row `rowsLeft`. The line is taken as it is stored:
/// widening all of it on every pass would cost far more than the few samples that are wanted.
template <typename Stored>
void Colgather(const Stored* line, Word rowsLeft, const Strip& strip) {
    for (Word column = 0; column < strip.width; ++column) {
        strip.samples[column * strip.height + rowsLeft - 1] = line[strip.firstColumn - 1 + column];
    }
}

/// Writes each column of the strip as a line, and uses the strip up.
void Colwrite(const Strip& strip, OutputImage& output) {
    for (Word column = 0; column < strip.width; ++column) {
        output.writeNext(strip.samples.subspan(column * strip.height, strip.height));
    }
}

void readStrip(InputImage& input, std::span<Sample> line, const Strip& strip) {
    for (Word rowsLeft = strip.height; input.readNext(bytesOf(line)); --rowsLeft) {
        if (input.bits() == 8) {
            Colgather(reinterpret_cast<const std::uint8_t*>(line.data()), rowsLeft, strip);
        } else {
            Colgather(line.data(), rowsLeft, strip);
        }
    }
}

}  // namespace

int main() {
    Logopen("******   TURNIMG   ******");

    static std::array<Sample, kLongestSide> line;
    InputImage input(Unit{10});
    input.open(bytesOf(line));
    if (input.lines() > kLongestSide) refuse("Error: Maximum # of scanlines on input = 16,384");
    if (input.pixels() > kLongestSide) refuse("Error: Maximum # of pixels on input = 16,384");
    if (readsAllBands(input.block())) refuse("ERROR: PROGRAM ONLY OUTPUTS SINGLE BAND IMAGE FILES");
    input.requireSampleWidth();

    OutputImage output(Unit{11});
    output.create({input.bits(), input.lines(), 1});

    static std::array<Sample, kTurnSamples> turnArray;
    const Word savedRecord = input.block().firstLine;
    const Word stripWidth = std::min(input.pixels(), kTurnSamples / input.lines());
    const Word passCount = (input.pixels() + stripWidth - 1) / stripWidth;
    for (Word pass = 0; pass < passCount; ++pass) {
        const Word done = pass * stripWidth;
        const Strip strip{turnArray, input.lines(), done + 1,
                          std::min(stripWidth, input.pixels() - done)};
        input.seek(savedRecord);
        readStrip(input, line, strip);
        Colwrite(strip, output);
    }

    input.close();
    output.close();
    stop();
}
