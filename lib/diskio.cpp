// The operations of Diskio and the error exit that they share.
#include "lib/diskio.h"

#include <string>

#include "lib/header.h"
#include "lib/run_log.h"
#include "lib/window.h"
#include "platform/paths.h"
#include "runtime/console.h"
#include "runtime/stop.h"

namespace zeltik {
namespace {

constexpr int kNameWidth = 64;
constexpr int kStoredNameWidth = 12;
constexpr Word kFourBlanks = 0x20202020;
constexpr Operation kOpenImageSecondCode{2};

/// Of the latest file operation on any image; the error exit shows it.
Status lastStatus = Status::Ok;

// Checks go through here so that errorExit can show the status without being handed it. A success
// overwrites an earlier failure.
bool failed(Status status) {
    lastStatus = status;
    return status != Status::Ok;
}

Outcome errorExit() {
    screen().freeFormat("Error code: ", numberOf(lastStatus));
    return Outcome::Failure;
}

// For faults found in the block rather than by a file operation. The status is set by hand so that
// errorExit shows OutOfRange and not the result of the last file access.
Outcome reject(std::string_view reason) {
    screen().record(kControlBlank, "Diskio: ", reason);
    lastStatus = Status::OutOfRange;
    return errorExit();
}

/// An empty path gives an empty name, which no file has, rather than one in the root directory.
std::string fileIn(std::string_view path, std::string_view file) {
    return path.empty() ? std::string() : laidOut(path, "\\", file);
}

std::string summaryLine(const ControlBlock& block) {
    return laidOut(kControlBlank, "Diskio(2):", storedName(block), "[lines/band ",
                   Integer{block.recordsInFile / block.bands, 5}, " pixels ",
                   Integer{block.pixelsPerLine, 5}, " bytesize ", Integer{block.bitsPerPixel, 2},
                   " bands ", Integer{block.bands, 4}, "]");
}

// Multiplied in 64 bits before dividing, so that large header values cannot overflow: 3000 pixels
// of 16 bits make 6000 bytes.
std::int64_t sampleBytesPerRecord(const ControlBlock& block) {
    return std::int64_t{block.pixelsPerLine} * block.bitsPerPixel / 8;
}

/// Why records cannot be read into `buffer` as the header describes them; empty if they can.
std::string geometryFault(const ControlBlock& block, Bytes buffer) {
    if (block.pixelsPerLine < 1) return "the header gives fewer than 1 pixel per line";
    if (block.bitsPerPixel < 8 || block.bitsPerPixel % 8 != 0) {
        return "the header's bits per pixel are not a positive multiple of 8";
    }
    // A count of 0 is let through, because openExisting raises it to 1 afterwards.
    if (block.bands < 0) return "the header gives a negative band count";
    if (block.recordsInFile < 0) return "the header gives a negative record count";
    // Pixels and bits are known to be positive by now, so this also rules out a zero or negative
    // record length. Padding after the samples is allowed.
    if (block.recordBytes < sampleBytesPerRecord(block)) {
        return "the header gives a record shorter than its samples";
    }
    if (block.recordBytes > std::ssize(buffer)) {
        return laidOut("records of ", block.recordBytes, " bytes do not fit the buffer of ",
                       std::ssize(buffer));
    }
    return {};
}

Outcome applyWindow(ControlBlock& block) {
    // The check has to precede setWindow, which replaces the user's answers in the block with
    // computed values.
    if (const std::string_view fault = windowFault(block); !fault.empty()) return reject(fault);
    setWindow(block);
    return Outcome::Success;
}

Outcome openExisting(std::string_view path, Unit unit, Bytes buffer, ControlBlock& block) {
    TextInput header;
    if (failed(header.open(fileIn(path, "header")))) {
        screen().record(kLineEnd, kControlBlank, "Diskio:  open error = ", numberOf(lastStatus));
        return errorExit();
    }
    if (!readHeaderTag(header)) {
        screen().freeFormat("Not a ZELTIK file!!");
        return errorExit();
    }
    // This overwrites most of the block, including `parameter` and the name that openImage has
    // just stored.
    if (failed(readHeaderWords(header, block))) return errorExit();
    block.headerUnit = numberOf(headerUnitOf(unit));

    if (failed(fileOn(unit).open(fileIn(path, "data"), File::Mode::Read))) return errorExit();
    // Checked before the summary and the window questions, so that neither works with an
    // impossible geometry, and before a read can ask for more bytes than the buffer holds.
    if (const std::string fault = geometryFault(block, buffer); !fault.empty()) {
        return reject(fault);
    }
    // A stored 0 stands for one band here; without this summaryLine would divide by 0.
    block.bands = std::max(block.bands, 1);
    block.bandFirstRecord = std::max(block.bandFirstRecord, 1);
    block.bandIncrement = 1;
    screen().record(summaryLine(block));

    // The answers go into the block, and applyWindow then treats them exactly as it does those of
    // a caller using SetWindow.
    askWindow(block);
    return applyWindow(block);
}

/// Leaves the other words as the caller has them; they go into the header as they are.
void describeNewImage(ControlBlock& block) {
    block.pixelsPerLine = block.lastWindowPixel = block.pixels;
    // On creation `parameter` carries the bits per pixel, so it must still be unchanged at this
    // point.
    block.bitsPerPixel = block.parameter;
    // A product too large for a word is held at the limit rather than wrapped.
    block.recordBytes = saturated(sampleBytesPerRecord(block));
    block.bands = std::max(block.bands, 1);
    block.firstPixel = block.firstLine = block.band = block.currentRecord = 1;
    block.pixelSkip = block.lineSkip = 0;
    block.bandFirstRecord = block.bandIncrement = 1;
    // Nothing has been written yet. WriteNext raises these counts, and closeImage puts the final
    // ones into the header.
    block.recordsInFile = block.lastWindowRecord = 0;
    block.volumeName = kFourBlanks;
    block.outputFlag = 1;
}

// Values are written in fields of fixed width, so one that is too large could not be read back.
bool fitsHeader(const ControlBlock& block) {
    return block.pixelsPerLine >= 1 &&
           std::max({block.pixelsPerLine, block.recordBytes, block.bands}) <= kLargestHeaderValue;
}

Outcome create(std::string_view path, Unit unit, ControlBlock& block) {
    describeNewImage(block);
    // The test is turned into a Status so that errorExit has OutOfRange to show.
    if (failed(fitsHeader(block) ? Status::Ok : Status::OutOfRange)) return errorExit();

    // An image is a directory holding the files `header` and `data`, so the directory has to exist
    // before either is created.
    makeDirectory(path);
    // Unlike the header of an input, this file stays open on its own unit, because closeImage
    // writes it a second time.
    File& header = fileOn(headerUnitOf(unit));
    if (failed(header.open(fileIn(path, "header"), File::Mode::Create))) {
        screen().record(kControlBlank, "Diskio:  create error = ", numberOf(lastStatus));
        return errorExit();
    }
    if (failed(writeHeader(header, block))) return errorExit();
    block.headerUnit = numberOf(headerUnitOf(unit));

    if (failed(fileOn(unit).open(fileIn(path, "data"), File::Mode::Create))) return errorExit();
    return Outcome::Success;
}

Outcome openImage(Unit unit, Bytes buffer, ControlBlock& block) {
    // Taken before anything else, since opening an existing image replaces `parameter` with the
    // header's word.
    const bool creating = block.parameter > 0;
    if (block.noPrompt == 0) {
        screen().record(kControlBlank, "Diskio: enter ", creating ? "output" : "input",
                        " filename");
    }
    const std::string answer = readText(kNameWidth);
    block.fileName.fill(' ');
    // At most 12 of the 16 characters are used; the rest stay blank.
    std::ranges::copy(lastComponent(answer).substr(0, kStoredNameWidth), block.fileName.begin());

    // The path ends at the first blank. Without one, find gives npos and substr keeps the whole
    // answer.
    const std::string path = answer.substr(0, answer.find(' '));
    return creating ? create(path, unit, block) : openExisting(path, unit, buffer, block);
}

Outcome closeImage(Unit unit, ControlBlock& block) {
    // An input has nothing to write back, so its file is just replaced by an empty one.
    if (block.outputFlag <= 0) {
        fileOn(unit) = File();
        return Outcome::Success;
    }
    // The header gets its counts only once the records are known to be there.
    if (failed(fileOn(unit).close())) return errorExit();
    block.pixels = block.pixelsPerLine;
    // The header's line count is in records: 100 lines of 3 bands give 300, which summaryLine
    // divides by the bands to show 100.
    block.lines = block.recordsInFile;
    File& header = fileOn(headerUnitOf(unit));
    if (failed(writeHeader(header, block)) || failed(header.close())) return errorExit();

    runLog().record(kControlBlank, Tab{15}, "output file closed:");
    recordInBoth(summaryLine(block));
    return Outcome::Success;
}

// Steps by logical records, backwards if `records` is negative. With an increment of 3, two
// records take the position from 4 to 10. No window check is made here; the next read makes it.
void advance(ControlBlock& block, std::int64_t records) {
    block.currentRecord = saturated(block.currentRecord + records * block.bandIncrement);
}

Outcome rewindWindow(ControlBlock& block) {
    block.currentRecord = storedRecord(block, block.firstLine);
    return Outcome::Success;
}

// Both limits are turned into stored numbers to match the position. Window records 1 to 5, with
// first stored record 2 and increment 3, allow 2 to 14: position 17 ends the window, while 1 is a
// failure.
Outcome readCurrent(Unit unit, Bytes buffer, ControlBlock& block) {
    if (block.currentRecord < storedRecord(block, block.firstLine)) return errorExit();
    if (block.currentRecord > storedRecord(block, block.lastWindowRecord)) {
        screen().record(kControlBlank, "Diskio: end of file on ", storedName(block));
        return Outcome::EndOfWindow;
    }
    if (failed(Getrec(unit, block.recordBytes, buffer, block))) return errorExit();
    gatherWindow(buffer, block);
    return Outcome::Success;
}

Outcome readNext(Unit unit, Bytes buffer, ControlBlock& block) {
    const Outcome outcome = readCurrent(unit, buffer, block);
    // The position moves only after a success, so a read repeated at the end of the window reports
    // the end again. The 64-bit 1 keeps the sum from overflowing.
    if (outcome == Outcome::Success) advance(block, block.lineSkip + std::int64_t{1});
    return outcome;
}

Outcome readLine(Unit unit, Bytes buffer, ControlBlock& block) {
    const std::int64_t linesOn = block.parameter - std::int64_t{1};
    block.currentRecord = storedRecord(block, block.firstLine + linesOn * block.recordsPerLine);
    return readCurrent(unit, buffer, block);
}

// After a failure the position is unchanged, so the same record can be tried again.
Outcome writeCurrent(Unit unit, Bytes buffer, ControlBlock& block) {
    if (failed(Putrec(unit, block.recordBytes, buffer, block))) return errorExit();
    advance(block, 1);
    return Outcome::Success;
}

Outcome writeNext(Unit unit, Bytes buffer, ControlBlock& block) {
    const Outcome outcome = writeCurrent(unit, buffer, block);
    if (outcome == Outcome::Success) {
        // The record just written becomes the count, even if a higher one was written earlier:
        // after record 5 the image has 5 records. The last WriteNext must therefore write the
        // highest record; WriteCurrent leaves the count alone.
        block.recordsInFile = block.lines = block.lastWindowRecord = block.currentRecord - 1;
    }
    return outcome;
}

Outcome perform(Operation operation, Unit unit, Bytes buffer, ControlBlock& block) {
    switch (operation) {
        case Operation::OpenImage: return openImage(unit, buffer, block);
        case Operation::SetWindow: return applyWindow(block);
        case Operation::RewindWindow: return rewindWindow(block);
        case Operation::CloseImage: return closeImage(unit, block);
        case Operation::ReadNext: return readNext(unit, buffer, block);
        case Operation::WriteNext: return writeNext(unit, buffer, block);
        case Operation::ReadLine: return readLine(unit, buffer, block);
        case Operation::ReadCurrent: return readCurrent(unit, buffer, block);
        case Operation::WriteCurrent: return writeCurrent(unit, buffer, block);
        default: stopAfter("Diskio: invalid operation code");
    }
}

}  // namespace

void Diskio(Operation operation, Unit unit, Bytes buffer, ControlBlock& block) {
    // perform has no case for code 2 and would stop the program on it.
    if (operation == kOpenImageSecondCode) operation = Operation::OpenImage;

    // Skips bypass perform because their count must survive in `parameter`, where perform's
    // outcome would replace it.
    if (operation == Operation::SkipForward || operation == Operation::SkipBack) {
        // The count is in image lines: 2 lines of 3 records each move 6 records.
        const std::int64_t records = std::int64_t{block.parameter} * block.recordsPerLine;
        advance(block, operation == Operation::SkipForward ? records : -records);
    } else {
        // The outcome replaces the request, so a caller has to set `parameter` again before each
        // ReadLine.
        block.parameter = static_cast<Word>(perform(operation, unit, buffer, block));
    }
}

}  // namespace zeltik
