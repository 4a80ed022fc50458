// Pages and "? " questions.
#include "runtime/plain_console.h"

#include "platform/terminal.h"
#include "runtime/console.h"
#include "runtime/numbers.h"
#include "runtime/stop.h"

namespace zeltik {
namespace {

/// Room for any path that the host can open.
constexpr int kAnswerWidth = 4096;

}  // namespace

PlainConsole::PlainConsole(std::string_view program)
    : channel_(deviceChannel(Device::Console)), onTerminal_(screenIsTerminal()) {
    signSystemErrors(program);
}

void PlainConsole::clear() {
    if (onTerminal_) channel_.putBytes(laidOut(kNormalVideo, kClearScreen));
    row_ = 1;
    // The echo of Enter moves the cursor down already, and a page has no row to spare.
    answersEndRows_ = isInteractive();
}

void PlainConsole::moveTo(int row, int column) {
    if (onTerminal_) {
        // Questions that were asked again may have spilled into the rows that come next.
        if (row_ > row) channel_.putBytes(laidOut(cursorTo(row, 1), kClearToEndOfScreen));
        channel_.putBytes(cursorTo(row, column));
        row_ = row;
    } else {
        while (row_ < row) printLine();
        channel_.putText(laidOut(Tab{column}));
    }
}

void PlainConsole::printLine(std::string_view text) {
    channel_.putText(text);
    endRow();
}

std::string PlainConsole::reversed(std::string_view text) const {
    return onTerminal_ ? laidOut(kReverseVideo, text, kNormalVideo) : laidOut(text);
}

std::string PlainConsole::askText(std::string_view question) {
    channel_.putText(laidOut(question, "? "));
    screen().require(channel_.flush());
    const std::string answer = readText(kAnswerWidth);
    if (answersEndRows_) channel_.lineWasEnded();
    endRow();
    return std::string(trimmed(answer));
}

float PlainConsole::askNumber(std::string_view question, bool (*accepts)(float)) {
    float number = 0;
    while (parseNumber(askText(question), number) != Status::Ok ||
           (accepts != nullptr && !accepts(number))) {
        printLine("Redo from start");
    }
    return number;
}

void PlainConsole::endRow() {
    channel_.endLine();
    ++row_;
}

}  // namespace zeltik
