// The wall clock, in the host's time zone.
#include "platform/clock.h"

#include <ctime>

namespace zeltik {

LocalTime localTime() {
    const std::time_t seconds = std::time(nullptr);
    std::tm now{};
    ::localtime_r(&seconds, &now);
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec};
}

}  // namespace zeltik
