// LINEPATCH: copies an image, rebuilding its bad scanlines from the good lines around them.
#include <string>

#include "enhance/linepatch/interpolate.h"
#include "lib/image.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

constexpr Word kMostGroups = 100;

/// Consecutive bad lines, in window lines.
struct Group {
    Word first = 0;
    Word count = 0;
};

class GroupDialogue {
public:
    explicit GroupDialogue(Word lines) : lines_(lines) {}

    /// Gives groups from top to bottom, each with a good line above it and below it.
    std::span<const Group> run() {
        showHeading();
        do {
            screen().freeFormat();
            if (askFirstLine() && askCount()) accept();
            screen().record(kControlBlank,
                            "Enter more Bad Scanlines (Y/N):  <y> default:  ", kKeepOnLine);
        } while (!answersNo());
        return std::span(groups_).first(count_);
    }

private:
    static void showHeading() {
        const std::string rule = laidOut(Blanks{12}, std::string(53, '*'));
        const std::string title =
            laidOut(Blanks{17}, "List BAD LINES in order: from top to bottom");
        for (const std::string& line : {rule, title, rule}) {
            screen().freeFormat();
            screen().freeFormat(line);
        }
    }

    template <typename... Items>
    static bool turnDown(const Items&... reason) {
        screen().freeFormat(reason...);
        return false;
    }

    [[nodiscard]] bool turnDownPastEnd() const {
        return turnDown("Bad Scanline ENTERED is PAST End of File", lines_);
    }

    bool askFirstLine() {
        screen().record(kControlBlank, "Enter ", count_ == 0 ? "first" : "next",
                        " Bad Scanline:  ", kKeepOnLine);
        readAnswer(answer_.first);
        if (answer_.first <= boundary_) {
            return turnDown("Bad Scanline ENTERED must be GREATER than scanline", boundary_);
        }
        return answer_.first < lines_ || turnDownPastEnd();
    }

    bool askCount() {
        screen().record(kControlBlank, "Enter number of consecutive Bad Lines starting at Scanline",
                        Integer{answer_.first, 7}, " :  ", kKeepOnLine);
        readAnswer(answer_.count);
        if (answer_.count < 0) return turnDown("Number of Bad Lines ENTERED must be 0 or MORE");
        if (answer_.count > lines_ - answer_.first) return turnDownPastEnd();
        return count_ < kMostGroups ||
               turnDown("TOO MANY groups of Bad Lines; the limit is", kMostGroups);
    }

    void accept() {
        groups_[count_++] = answer_;
        boundary_ = answer_.first + answer_.count;
        runLog().freeFormat("bad scanline ", answer_.first, ";  number of lines ", answer_.count);
    }

    Word lines_;
    Word boundary_ = 1;  ///< The good line below the last group.
    Group answer_;
    std::array<Group, kMostGroups> groups_;
    Word count_ = 0;
};

/// Leaves the last of the lines in `line`, as it is stored.
void copyLines(InputImage& input, Word count, std::span<Sample> line, OutputImage& output) {
    for (Word done = 0; done < count; ++done) {
        input.read(bytesOf(line), StopCode{4});
        output.writeNext(bytesOf(line), StopCode{5});
    }
}

/// Writes `count` rebuilt lines and the good line below them. `good` holds the line above when it
/// is called and the line below afterwards, each as it is stored.
void repairGroup(InputImage& input, Word count, LineBuffer& good, OutputImage& output) {
    static LineBuffer below;
    static LineBuffer rebuilt;
    for (Word done = 0; done <= count; ++done) input.read(bytesOf(below), StopCode{6});

    input.widen(good);
    input.widen(below);
    for (Word step = 1; step <= count; ++step) {
        interpolateLine(good, below, step, count, output.samplesIn(rebuilt));
        output.writeNext(rebuilt, StopCode{7});
    }
    output.writeNext(below, StopCode{8});
    good = below;
}

}  // namespace

int main() {
    Logopen("*****  --  LINEPATCH  --  *****");

    static LineBuffer line;
    InputImage input(Unit{11});
    input.open(line, StopCode{1});
    OutputImage output(Unit{12});
    output.create(shapeOf(input), StopCode{2});

    GroupDialogue dialogue(input.lines());
    Word nextLine = 1;
    for (const Group& group : dialogue.run()) {
        copyLines(input, group.first - nextLine, line, output);
        repairGroup(input, group.count, line, output);
        nextLine = group.first + group.count + 1;
    }
    copyLines(input, input.lines() - nextLine + 1, line, output);

    input.close();
    output.close();
    stop();
}
