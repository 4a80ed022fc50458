// Intervals: their answers, their log lines and their reach.
#include "enhance/substitution.h"

namespace zeltik {

// Reads, logs and clips intervals. Clipping to the range of Sample comes before the narrowing
// casts, which could otherwise wrap. If nothing remains, as with bounds 9 to 5, the early return
// keeps the defaults 1 and 0, which hold no sample.
SampleRange::SampleRange(Interval interval) {
    const Word lower = std::max<Word>(interval.lower, std::numeric_limits<Sample>::min());
    const Word upper = std::min<Word>(interval.upper, std::numeric_limits<Sample>::max());
    if (lower > upper) return;
    lower_ = static_cast<Sample>(lower);
    upper_ = static_cast<Sample>(upper);
}

Interval readInterval() {
    Interval interval;
    readAnswer(interval.lower, interval.upper);
    return interval;
}

void logInterval(std::string_view caption, Interval interval) {
    runLog().record(kControlBlank, " ", caption, " IS ", Integer{interval.lower, 3},
                    Integer{interval.upper, 3});
}

}  // namespace zeltik
