// The host's clock.
#pragma once

namespace zeltik {

struct LocalTime {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

LocalTime localTime();

}  // namespace zeltik
