// The run log that every image program appends to, and the stop at an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "runtime/console.h"

namespace zeltik {

/// Tells a user which step of a program failed.
enum class StopCode : std::int32_t {};

/// ZELTIK.LOG in the current directory, opened at the first call. If it cannot be, the run stops.
TextOutput& runLog();

/// Appends a run header with the date, the time and the program's `banner`.
void Logopen(std::string_view banner);

/// Twelve characters each: "  03/09/1994" and "  09:03:07  ".
std::string Datetext(const LocalTime& time);
std::string Timetext(const LocalTime& time);

/// Shows `code` and ends the run as failed. No image is closed, so an output keeps its first
/// header, which counts no records.
[[noreturn]] void Errstop(StopCode code);

/// Writes a fixed-layout record to the log and to the screen.
template <typename... Fields>
void recordInBoth(const Fields&... fields) {
    runLog().record(fields...);
    screen().record(fields...);
}

/// Writes a free-format record to the log and to the screen.
template <typename... Items>
void freeFormatInBoth(const Items&... items) {
    runLog().freeFormat(items...);
    screen().freeFormat(items...);
}

}  // namespace zeltik
