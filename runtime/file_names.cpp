// Questions for a file name: the program's, and the system's own after a blank answer.
#include "runtime/file_names.h"

#include "runtime/console.h"
#include "runtime/numbers.h"

namespace zeltik {

std::string askFileName(std::string_view question) {
    screen().record(kControlBlank, question, kKeepOnLine);
    return readText(kFileNameWidth);
}

std::string fileNameFor(Unit unit, std::string_view answer) {
    std::string name(trimmed(answer));
    while (name.empty()) {
        deviceChannel(Device::Console).endLine();
        screen().record(kControlBlank, "File name missing or blank - please enter file name",
                        kLineEnd, kControlBlank, "UNIT ", numberOf(unit), "? ");
        name = trimmed(readText(kFileNameWidth));
    }
    return name;
}

}  // namespace zeltik
