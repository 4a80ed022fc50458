// The 28 lines of a header.
#include "lib/header.h"

#include <bit>
#include <string>

#include "runtime/fields.h"
#include "runtime/numbers.h"

namespace zeltik {
namespace {

constexpr std::string_view kTag = "ZELTIK";
// Labels are cut off by width and not compared, so each one must be exactly 16 characters long.
constexpr int kLabelWidth = 16;
constexpr int kValueWidth = 5;

struct HeaderLine {
    std::string_view label;
    Word ControlBlock::*word;  ///< None on the line of the name.
};

// The order is the file format: line and entry are matched by position alone. Moving, adding or
// removing an entry would put the words of existing headers into the wrong members.
constexpr std::array<HeaderLine, 27> kLines{{
    {"Parameter:      ", &ControlBlock::parameter},
    {"No. pixels:     ", &ControlBlock::pixels},
    {"No. scanlines:  ", &ControlBlock::lines},
    {"First pixel:    ", &ControlBlock::firstPixel},
    {"First scanline: ", &ControlBlock::firstLine},
    {"Pixel skip:     ", &ControlBlock::pixelSkip},
    {"Scanline skip:  ", &ControlBlock::lineSkip},
    {"File name:      ", nullptr},
    {"reclen in bytes:", &ControlBlock::recordBytes},
    {"no. of bands:   ", &ControlBlock::bands},
    {"current rec no.:", &ControlBlock::currentRecord},
    {"word no. 15     ", &ControlBlock::windowPixels},
    {"word no. 16     ", &ControlBlock::windowRecords},
    {"word no. 17     ", &ControlBlock::noPrompt},
    {"band 1st line:  ", &ControlBlock::bandFirstRecord},
    {"band increment: ", &ControlBlock::bandIncrement},
    {"volume name     ", &ControlBlock::volumeName},
    {"word no. 21     ", &ControlBlock::outputFlag},
    {"word no. 22     ", &ControlBlock::recordsPerLine},
    {"no. pixels/line:", &ControlBlock::pixelsPerLine},
    {"no. recs/file:  ", &ControlBlock::recordsInFile},
    {"bits/pixel:     ", &ControlBlock::bitsPerPixel},
    {"no.last scl/win:", &ControlBlock::lastWindowRecord},
    {"no.last pxl/win:", &ControlBlock::lastWindowPixel},
    {"word no. 28:    ", &ControlBlock::band},
    {"word no. 29:    ", &ControlBlock::reserved29},
    {"word no. 30:    ", &ControlBlock::reserved30},
}};

/// Reads a line and keeps the `width` characters that follow its label.
Status readValue(TextInput& header, std::size_t width, std::string& value) {
    const Status status = header.readLine(kLabelWidth + static_cast<int>(width), value);
    // The label goes even when the read failed, so callers look at the status before using the
    // value.
    value.erase(0, kLabelWidth);
    return status;
}

Status readWord(TextInput& header, Word& word) {
    std::string value;
    if (const Status status = readValue(header, kValueWidth, value); status != Status::Ok) {
        return status;
    }
    // A blank field counts as 0. The volume name depends on this: create stores four blanks, which
    // come back as the number 0.
    const std::string_view number = trimmed(value);
    return parseNumber(number.empty() ? "0" : number, word);
}

Status readName(TextInput& header, ControlBlock& block) {
    std::string name;
    const Status status = readValue(header, block.fileName.size(), name);
    // The name is copied untrimmed, because its blanks fill the array. After a failed read the old
    // name stays.
    if (status == Status::Ok) std::ranges::copy(name, block.fileName.begin());
    return status;
}

std::string valueText(const HeaderLine& line, const ControlBlock& block) {
    if (line.word == nullptr) return laidOut(storedName(block));
    if (line.word != &ControlBlock::volumeName) {
        return laidOut(Integer{block.*line.word, kValueWidth});
    }
    // The word is written as its four characters after one blank, which fills the same five
    // columns as a number. As a number, four blanks would need nine digits.
    const auto characters = std::bit_cast<std::array<char, 4>>(block.volumeName);
    return laidOut(" ", std::string_view(characters.data(), characters.size()));
}

}  // namespace

// Takes the first line of the file, so it must be called before readHeaderWords, which carries on
// from the second.
bool readHeaderTag(TextInput& header) {
    std::string tag;
    header.require(readValue(header, kTag.size(), tag));
    return tag == kTag;
}

Status readHeaderWords(TextInput& header, ControlBlock& block) {
    for (const HeaderLine& line : kLines) {
        const Status status =
            line.word == nullptr ? readName(header, block) : readWord(header, block.*line.word);
        // Reading ends at the first bad line, and the words before it have already been replaced
        // in the block.
        if (status != Status::Ok) return status;
    }
    return Status::Ok;
}

// Built whole and written at offset 0, so that the rewrite on closing covers the first version.
// The lengths agree because the fields have fixed widths: a number's line takes 16 + 5 + 2 = 23
// bytes.
Status writeHeader(File& header, const ControlBlock& block) {
    std::string text = laidOut("Image ProcSys:  ", kTag, "\r\n");
    for (const HeaderLine& line : kLines)
        text += laidOut(line.label, valueText(line, block), "\r\n");
    return header.writeAt(0, std::as_bytes(std::span(text)));
}

}  // namespace zeltik
