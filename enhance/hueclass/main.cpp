// HUECLASS: keeps the saturation where the hue lies in one of several intervals, and 0 elsewhere.
#include "enhance/substitution.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

constexpr Word kMostIntervals = 10;

using HueClass = std::array<SampleRange, kMostIntervals>;

/// Tries all the ranges, the unused and empty ones too: without a branch it is vectorised.
bool holds(const HueClass& ranges, Sample hue) {
    bool inside = false;
    for (const SampleRange& range : ranges) inside |= range.holds(hue);
    return inside;
}

}  // namespace

int main() {
    Logopen("CCCCCCCCCCCCCCCC HUECLASS CCCCCCCCCCCCCC");

    static Layer hue(Unit{11});
    static Layer saturation(Unit{12});
    showIndented("OPEN HUE AND SATURATION FILES.");
    hue.open();
    saturation.open();

    showIndented("OUTPUT CLASSIFIED SATURATION FILE.");
    OutputImage output(Unit{13});
    output.create(shapeOf(saturation.image));

    Word count = 0;
    showIndented("HOW MANY HUE INTERVALS, MAX=10");
    readAnswer(count);
    if (count > kMostIntervals) refuse(count, " HUE INTERVALS; THE LIMIT IS ", kMostIntervals);

    HueClass wanted;
    for (Word number = 1; number <= count; ++number) {
        showIndented("HUE INTERVAL ", Integer{number, 2}, " ?");
        const Interval interval = readInterval();
        logInterval(laidOut("HUE INTERVAL  ", Integer{number, 2}), interval);
        wanted[number - 1] = SampleRange(interval);
    }

    substitute({&hue, &saturation}, output, RunEnd::AtEndOfWindow, [wanted](Word pixel) {
        const Sample kept = saturation.line[pixel];
        return holds(wanted, hue.line[pixel]) ? kept : Sample{0};
    });
    stop();
}
