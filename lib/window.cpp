// The window dialogue, the window computation and its table.
#include "lib/window.h"

#include <cstring>

#include "lib/run_log.h"
#include "runtime/console.h"

namespace zeltik {
namespace {

/// The lines of a window as the user counts them, which the block keeps only as records.
struct LineRange {
    Word first;
    // Counted before the skips are applied; block.lines holds the number that is delivered.
    Word count;
    Word skip;
};

Word recordsPerWindowLine(const ControlBlock& block) {
    // A negative band asks for all bands, and each record then counts as a line. Otherwise the
    // lines of one band lie `bands` records apart.
    return block.band < 0 ? 1 : block.bands;
}

LineRange answeredLines(const ControlBlock& block) {
    const Word first = std::max(block.firstLine, 1);
    // The block still holds the user's line numbers here. With 300 records, 3 bands and one band
    // chosen there are 100 lines, so a first line of 11 leaves 90. A start beyond the end gives 0
    // or less, which windowFault() reports.
    const Word available = block.recordsInFile / recordsPerWindowLine(block) - (first - 1);
    const Word count =
        block.windowRecords < 1 ? available : std::min(block.windowRecords, available);
    return {first, count, block.lineSkip};
}

/// How many of `count` lines or pixels are delivered when `skip` are passed over after each.
Word delivered(Word count, Word skip) {
    // Ten lines with a skip of 2 give 9 / 3 + 1 = 4, namely 1, 4, 7 and 10. The sum is taken in 64
    // bits because the largest skip plus one would overflow.
    return static_cast<Word>((count - 1) / (skip + std::int64_t{1}) + 1);
}

void setRecords(ControlBlock& block, const LineRange& lines) {
    // From here on the line numbers in the block are overwritten with record numbers, so `lines`
    // must have been worked out before. The sign of the band is needed here too, and the clamp
    // below removes it.
    block.recordsPerLine = recordsPerWindowLine(block);
    block.band = std::clamp(block.band, 1, block.bands);
    block.firstLine = block.recordsPerLine * (lines.first - 1) + block.band;
    // With 3 bands, a skip of one line passes over 3 * 2 - 1 = 5 records, so record 38 follows
    // record 32.
    block.lineSkip = saturated(block.recordsPerLine * (lines.skip + std::int64_t{1}) - 1);
    // A window that starts after the first band can reach past the file. From record 32 of 300, 90
    // lines would be 270 records, but only 269 are left.
    block.windowRecords =
        std::min(block.recordsPerLine * lines.count, block.recordsInFile - block.firstLine + 1);
    block.lastWindowRecord = block.firstLine + block.windowRecords - 1;
    block.currentRecord = storedRecord(block, block.firstLine);
    block.lines = delivered(lines.count, lines.skip);
}

void setPixels(ControlBlock& block) {
    block.firstPixel = std::clamp(block.firstPixel, 1, block.pixelsPerLine);
    const Word available = block.pixelsPerLine - block.firstPixel + 1;
    // Unlike a bad first line, a pixel answer out of range is no fault; it is fitted to the
    // record.
    if (block.windowPixels < 1 || block.windowPixels > available) block.windowPixels = available;
    block.lastWindowPixel = block.firstPixel + block.windowPixels - 1;
    block.pixels = delivered(block.windowPixels, block.pixelSkip);
}

void showWindow(const ControlBlock& block, const LineRange& lines) {
    recordInBoth(kControlBlank, "input file ", storedName(block), " opened:");
    recordInBoth(kControlBlank, "window", Tab{26}, "  band   1st   no.  skip actual");
    recordInBoth(kControlBlank, "lines", Tab{26}, Integer{block.band, 6}, Integer{lines.first, 6},
                 Integer{lines.count, 6}, Integer{lines.skip, 6}, " ", Integer{block.lines, 6});
    recordInBoth(kControlBlank, "pixels", Tab{32}, Integer{block.firstPixel, 6},
                 Integer{block.windowPixels, 6}, Integer{block.pixelSkip, 6}, " ",
                 Integer{block.pixels, 6});
}

/// Where `sampleBytes` is a constant, the compiler makes each move a single instruction.
inline void gatherSkipping(Bytes record, const ControlBlock& block, std::size_t sampleBytes) {
    const std::size_t first = (block.firstPixel - 1) * sampleBytes;
    const std::size_t step = (block.pixelSkip + std::size_t{1}) * sampleBytes;
    const std::size_t pixels = block.pixels;
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        // Going upwards is essential: a sample's new place never lies beyond its old one, so no
        // sample is overwritten before it has been moved.
        std::memmove(&record[pixel * sampleBytes], &record[first + pixel * step], sampleBytes);
    }
}

}  // namespace

void askWindow(ControlBlock& block) {
    screen().record(kControlBlank, "enter 1st scanline, no. lines/band, skips, band: ");
    readAnswer(block.firstLine, block.windowRecords, block.lineSkip, block.band);
    screen().record(kControlBlank, "enter 1st pixel, no. pixels, skips: ");
    readAnswer(block.firstPixel, block.windowPixels, block.pixelSkip);
}

std::string_view windowFault(const ControlBlock& block) {
    // This test also protects delivered(), where a skip of -1 would divide by zero.
    if (block.lineSkip < 0 || block.pixelSkip < 0) return "a skip must be 0 or more";
    if (block.recordsInFile == 0) return "the image has no records";
    if (answeredLines(block).count < 1) return "the window starts beyond the image's last line";
    return {};
}

void setWindow(ControlBlock& block) {
    const LineRange lines = answeredLines(block);
    setRecords(block, lines);
    setPixels(block);
    block.outputFlag = 0;
    showWindow(block, lines);
}

void gatherWindow(Bytes record, const ControlBlock& block) {
    const std::size_t sampleBytes = block.bitsPerPixel / 8;
    if (block.pixelSkip == 0) {
        if (block.firstPixel == 1) return;
        // The two ranges may overlap, which memmove allows and memcpy does not.
        std::memmove(record.data(), &record[(block.firstPixel - 1) * sampleBytes],
                     block.pixels * sampleBytes);
    } else if (sampleBytes == 1) {
        gatherSkipping(record, block, 1);
    } else if (sampleBytes == 2) {
        gatherSkipping(record, block, 2);
    } else {
        gatherSkipping(record, block, sampleBytes);
    }
}

bool readsAllBands(const ControlBlock& block) {
    // A single-band image also has one record per line, hence the second test.
    return block.recordsPerLine <= 1 && block.bands > 1;
}

bool isInBandOrder(const ControlBlock& block) {
    return readsAllBands(block) && (block.firstLine - 1) % block.bands == 0 && block.lineSkip == 0;
}

bool holdsWholeLines(const ControlBlock& block) {
    // Each record counts as a line in this order, so with 3 bands `lines` must be 3, 6, 9 and so
    // on.
    return isInBandOrder(block) && block.lines % block.bands == 0;
}

}  // namespace zeltik
