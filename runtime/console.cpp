// The two files that every run has open.
#include "runtime/console.h"

namespace zeltik {

// The screen and the keyboard are each made on first use and shared from then on; readText() hands
// the status of its read to require().
TextOutput& screen() {
    static TextOutput output(deviceChannel(Device::Console));
    return output;
}

TextInput& keyboard() {
    static TextInput input;
    [[maybe_unused]] static const Status opened = input.open("CON");
    return input;
}

std::string readText(int width) {
    std::string answer;
    keyboard().require(keyboard().readLine(width, answer));
    return answer;
}

bool answersYes() {
    // An empty answer comes back as one blank, so it is neither yes nor no.
    const std::string answer = readText(1);
    return answer == "Y" || answer == "y";
}

bool answersNo() {
    const std::string answer = readText(1);
    return answer == "N" || answer == "n";
}

}  // namespace zeltik
