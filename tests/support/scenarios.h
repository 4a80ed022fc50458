// A good run of each program, for the fault test and the fuzzer to break.
#pragma once

#include <string>
#include <vector>

#include "tests/support/sandbox.h"

namespace zeltik::test {

/// The stop codes are those of Errstop; 0 where the program has none for that failure.
struct StopCodes {
    int read = 0;
    int write = 0;
};

struct Scenario {
    std::string program;
    std::string answers;  ///< Lines separated by '|'.
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    StopCodes codes;

    /// The input images and files, which the run reads to their ends.
    [[nodiscard]] Files files() const;
    [[nodiscard]] std::string answerFile() const;
};

const std::vector<Scenario>& scenarios();

}  // namespace zeltik::test
