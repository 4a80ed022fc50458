// The ways in which a run ends.
//
// Each of them first finishes all text that was written. If that fails, a run that would have
// succeeded ends with a system error instead.
#pragma once

#include <string_view>

#include "platform/status.h"
#include "runtime/fields.h"

namespace zeltik {

enum class ExitStatus {
    Done = 0,
    SystemError = 1,
    Failed = 2,  ///< The program met a failure that it tests for, or refused the work.
};

/// The plain stop: "Stop - Program terminated."
[[noreturn]] void stop(ExitStatus status = ExitStatus::Done);

/// Shows `message` on a line of its own, and nothing else.
[[noreturn]] void stop(std::string_view message, ExitStatus status);

/// Shows `error` as a record of the program's own, then takes the plain stop as a failed run.
[[noreturn]] void stopAfter(std::string_view error);

[[noreturn]] void stopSilently();

/// Gives up with a message of texts and integers that says what is wrong.
template <typename... Fields>
[[noreturn]] void refuse(const Fields&... message) {
    stop(laidOut(message...), ExitStatus::Failed);
}

/// Reports on the standard error output a failure that the program has no answer to.
[[noreturn]] void systemError(Status status, std::string_view operation, std::string_view file);

/// Makes system errors name `program` and, at a terminal, wait for a key. `program` is a literal.
void signSystemErrors(std::string_view program);

}  // namespace zeltik
