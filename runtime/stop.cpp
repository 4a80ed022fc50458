// Stop texts, system errors and exit statuses.
#include "runtime/stop.h"

#include <cstdlib>

#include "platform/terminal.h"
#include "runtime/channel.h"

namespace zeltik {
namespace {

// Every ending here finishes the channels and exits through leave(). If output fails in a run that
// ends as Done, finishText() turns to systemError(), which reports on the error device and leaves
// with its own status. The program's name, once set, signs that report and makes an interactive
// run wait for a key.
std::string_view signingProgram;

std::string_view explanationOf(Status status) {
    switch (status) {
        case Status::OutOfRange: return "number out of range";
        case Status::NotANumber: return "not a number";
        case Status::AccessDenied: return "access denied";
        case Status::AlreadyExists: return "file already exists";
        case Status::NotFound: return "file not found";
        case Status::TooManyFiles: return "too many open files";
        case Status::DamagedFraming: return "damaged record framing";
        case Status::ValueMissing: return "end of file where a value was required";
        case Status::DiskFull: return "no space left for the file";
        case Status::RecordTooShort: return "record too short";
        default: return "input or output failed";
    }
}

void finishText(ExitStatus status) {
    const Channel* failed = finishAllChannels();
    // Other statuses pass over a failed channel, which also keeps systemError() from being entered
    // again through leave().
    if (failed != nullptr && status == ExitStatus::Done) {
        systemError(failed->status(), "WRITE", failed->name());
    }
}

[[noreturn]] void leave(ExitStatus status) {
    finishText(status);
    std::exit(static_cast<int>(status));
}

}  // namespace

void stop(ExitStatus status) {
    stop("Stop - Program terminated.", status);
}

void stop(std::string_view message, ExitStatus status) {
    // Finishing first lets a failed write replace the message; leave() then writes the message
    // itself out.
    finishText(status);
    deviceChannel(Device::Console).putText(message);
    leave(status);
}

void stopAfter(std::string_view error) {
    deviceChannel(Device::Console).putLine(laidOut(kControlBlank, error));
    stop(ExitStatus::Failed);
}

void stopSilently() {
    leave(ExitStatus::Done);
}

void systemError(Status status, std::string_view operation, std::string_view file) {
    // EndOfFile is -1 and no error number, so users see 6501.
    if (status == Status::EndOfFile) status = Status::ValueMissing;
    // Waiting output goes out first, so that the report follows it.
    finishAllChannels();

    Channel& errors = deviceChannel(Device::ErrorOutput);
    errors.putText(laidOut("run-time error F", numberOf(status), ": ", operation, "(", file, ")"));
    errors.endLine();
    errors.putText(laidOut("- ", explanationOf(status)));
    if (!signingProgram.empty()) errors.putText(laidOut(" in ", signingProgram));
    finishAllChannels();

    if (!signingProgram.empty() && isInteractive()) {
        Channel& console = deviceChannel(Device::Console);
        console.putText("Hit any key to return to system");
        // Without the prompt on the screen the program would seem to hang, so it waits only if
        // that was written.
        if (console.flush() == Status::Ok) waitForKey();
    }
    leave(ExitStatus::SystemError);
}

void signSystemErrors(std::string_view program) {
    // Only the view is kept, so the text must last until the program ends, as a literal does.
    signingProgram = program;
}

}  // namespace zeltik
