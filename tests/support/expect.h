// What the tests of the programs expect again and again.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace zeltik::test {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

inline const std::string kPlainStop = "Stop - Program terminated.\n";

/// The end of the screen after a stop at an error.
std::string errorStop(int code);

testing::AssertionResult succeeded(const Result& run);

/// The program itself gave up, and the screen ends with `ending`.
testing::AssertionResult failedWith(const Result& run, const std::string& ending);

/// The program gave up with a last line that holds `words`.
testing::AssertionResult refused(const Result& run, const std::string& words);

testing::AssertionResult hadSystemError(const Result& run, int status);

/// Runs `program` and gives the image that it made under the name "out", which is then removed.
Picture outputOf(const Sandbox& box, const std::string& program, const std::string& answers);

struct Refusal {
    std::string answers;
    std::string words;
};

/// Each set of answers is refused before an image "out" exists.
void expectRefusals(const Sandbox& box, const std::string& program,
                    const std::vector<Refusal>& refusals);

}  // namespace zeltik::test
