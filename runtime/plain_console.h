// The console of HALFTONE and TMREFLECT, which write no records and ask with "? ".
//
// A program may lay out a page on it. On a terminal that is done with escape sequences; anywhere
// else the same rows come out as plain lines, so a page is written from top to bottom.
#pragma once

#include <string>
#include <string_view>

#include "runtime/channel.h"

namespace zeltik {

class PlainConsole {
public:
    /// `program` is the literal that system errors are signed with.
    explicit PlainConsole(std::string_view program);

    void clear();
    /// Rows and columns count from 1.
    void moveTo(int row, int column);

    /// Writes `text` at the cursor and ends the line.
    void printLine(std::string_view text = {});
    /// `text` as it prints in reverse video, with the normal colours restored behind it.
    [[nodiscard]] std::string reversed(std::string_view text) const;

    /// Gives the answer without the blanks around it.
    std::string askText(std::string_view question);

    /// Asks until the answer is one number for which `accepts`, if given, holds.
    float askNumber(std::string_view question, bool (*accepts)(float) = nullptr);

private:
    void endRow();

    Channel& channel_;
    bool onTerminal_;
    bool answersEndRows_ = false;
    int row_ = 1;
};

}  // namespace zeltik
