// The ritual around Diskio, written once.
#include "lib/image.h"

#include "lib/window.h"
#include "runtime/stop.h"

namespace zeltik {

// Runs each image operation through a unit's one control block: attempt() hands Diskio the block
// and reads the outcome back from it, and perform() also stops the run at a failure. The members
// of InputImage and OutputImage set words of that block before a call or test them after it. So an
// image has to be open before its checks, its seeks or its conversions between 8 and 16 bits mean
// anything.
void Image::close(StopCode code) {
    perform(Operation::CloseImage, {}, code);
}

Outcome Image::attempt(Operation operation, Bytes buffer) {
    Diskio(operation, unit_, buffer, block_);
    // The parameter word serves both ways: an opening passes a value in it, and what it holds
    // after the call is taken as the outcome.
    return Outcome{block_.parameter};
}

Outcome Image::perform(Operation operation, Bytes buffer, StopCode code) {
    const Outcome outcome = attempt(operation, buffer);
    // Outcomes other than Failure go back to the caller, which is how readNext() can report the
    // end of the window.
    if (outcome == Outcome::Failure) Errstop(code);
    return outcome;
}

bool InputImage::tryOpen(Bytes buffer) {
    // The block is not cleared between openings, and tryCreate() passes a bit count in this same
    // word.
    block_.parameter = 0;
    return attempt(Operation::OpenImage, buffer) == Outcome::Success;
}

void InputImage::open(Bytes buffer, StopCode code) {
    if (!tryOpen(buffer)) Errstop(code);
}

bool InputImage::tryOpen(std::span<Sample> line) {
    if (!tryOpen(bytesOf(line))) return false;
    requireSampleWidth();
    // The opening was given the line's size in bytes, two for each sample. An 8-bit record of
    // 10000 pixels fits the bytes of 8192 samples, but widening it would run past the end.
    requirePixelsAtMost(std::ssize(line));
    return true;
}

void InputImage::open(std::span<Sample> line, StopCode code) {
    if (!tryOpen(line)) Errstop(code);
}

void InputImage::requireSampleWidth() const {
    if (bits() != 8 && bits() != 16) {
        refuse("THE IMAGE HAS ", bits(), " BITS PER SAMPLE; IT MUST HAVE 8 OR 16");
    }
}

void InputImage::requirePixelsAtMost(std::int64_t limit) const {
    if (pixels() > limit) refuse("THE WINDOW IS ", pixels(), " PIXELS WIDE; THE LIMIT IS ", limit);
}

void InputImage::requirePixelsAtLeast(Word limit) const {
    if (pixels() < limit) {
        refuse("THE WINDOW IS ", pixels(), " PIXELS WIDE; IT MUST HAVE AT LEAST ", limit);
    }
}

void InputImage::requireBandsAtMost(Word limit) const {
    if (bands() > limit) refuse("THE IMAGE HAS ", bands(), " BANDS; THE LIMIT IS ", limit);
}

void InputImage::requireBandOrder() const {
    if (!isInBandOrder(block_)) {
        refuse("THE WINDOW MUST READ ALL BANDS (BAND -1), FROM BAND 1 OF A LINE, WITH SKIP 0");
    }
}

void InputImage::requireWholeLines() const {
    requireBandOrder();
    if (!holdsWholeLines(block_)) {
        refuse("THE WINDOW HAS ", lines(), " RECORDS; WHOLE LINES NEED A MULTIPLE OF ", bands());
    }
}

bool InputImage::readNext(Bytes buffer, StopCode code) {
    return perform(Operation::ReadNext, buffer, code) == Outcome::Success;
}

bool InputImage::readNext(std::span<Sample> line, StopCode code) {
    if (!readNext(bytesOf(line), code)) return false;
    widen(line);
    return true;
}

void InputImage::widen(std::span<Sample> line) const {
    if (bits() == 8) Unpackbytes(line, block_);
}

void InputImage::seekLine(Word line) {
    seek(block_.firstLine + (line - 1) * (block_.lineSkip + std::int64_t{1}));
}

void InputImage::extendToFirstBand() {
    // With 3 bands, a window that starts at record 6 moves back by 5 % 3 = 2, to record 4. The
    // current record is left alone, so a seek must follow.
    block_.firstLine -= (block_.firstLine - 1) % bands();
}

bool OutputImage::tryCreate(Shape shape) {
    block_.parameter = shape.bits;
    block_.pixels = shape.pixels;
    block_.bands = shape.bands;
    return attempt(Operation::OpenImage, {}) == Outcome::Success;
}

void OutputImage::create(Shape shape, StopCode code) {
    if (!tryCreate(shape)) Errstop(code);
}

void OutputImage::writeNext(Bytes buffer, StopCode code) {
    perform(Operation::WriteNext, buffer, code);
}

void OutputImage::writeNext(std::span<Sample> line, StopCode code) {
    writeNext(narrow(line), code);
}

Bytes OutputImage::narrow(std::span<Sample> line) const {
    if (bits() == 8) Packbytes(line, block_);
    return bytesOf(line);
}

void OutputImage::setRecordCount(Word records) {
    block_.recordsInFile = block_.lines = block_.lastWindowRecord = records;
}

Shape shapeOf(const InputImage& input) {
    // A window on a single band delivers one record for each image line, so its output has one
    // band.
    return {input.bits(), input.pixels(), readsAllBands(input.block()) ? input.bands() : 1};
}

}  // namespace zeltik
