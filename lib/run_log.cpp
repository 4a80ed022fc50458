// Opening the run log, and its run header.
#include "lib/run_log.h"

#include <utility>

#include "runtime/numbers.h"
#include "runtime/stop.h"

namespace zeltik {
namespace {

// Keeps one log for the whole run: runLog() opens it at the first call and hands out the same
// output afterwards, and Logopen() writes the run header through it. Errstop() writes to the
// screen alone, so openLog() can use it while there is no log yet.
constexpr std::string_view kLogFile = "ZELTIK.LOG";

Channel& openLog() {
    File file;
    if (const Status status = file.open(kLogFile, File::Mode::Append); status != Status::Ok) {
        // This must not go through runLog(), whose static is still being initialised by this very
        // call.
        screen().freeFormat(" UNABLE TO OPEN LOG FILE. STATUS = ", numberOf(status));
        Errstop(StopCode{255});
    }
    Channel& log = fileChannel(kLogFile, std::move(file));
    // An editor, or a run that met a full disk, may have left the last line without its end.
    if (const auto last = lastByteOf(kLogFile); last && *last != std::byte{'\n'}) log.putLine("");
    return log;
}

}  // namespace

TextOutput& runLog() {
    static TextOutput log(openLog());
    return log;
}

void Logopen(std::string_view banner) {
    TextOutput& log = runLog();
    // The clock is read once, so the date and the time agree even when midnight passes.
    const LocalTime now = localTime();
    log.freeFormat();
    log.freeFormat();
    log.freeFormat("ZELTIK PC IMAGE PROCESSING SYSTEM - K. V. B. N.");
    log.record(kControlBlank, Datetext(now), Timetext(now), "---- ", banner, " ----");
}

std::string Datetext(const LocalTime& time) {
    return laidOut("  ", zeroPadded(time.month, 2), "/", zeroPadded(time.day, 2), "/",
                   zeroPadded(time.year, 4));
}

std::string Timetext(const LocalTime& time) {
    return laidOut("  ", zeroPadded(time.hour, 2), ":", zeroPadded(time.minute, 2), ":",
                   zeroPadded(time.second, 2), "  ");
}

void Errstop(StopCode code) {
    screen().freeFormat(static_cast<std::int32_t>(code));
    stop("STOPPED AT ERROR - EXIT SUBROUTINE", ExitStatus::Failed);
}

}  // namespace zeltik
