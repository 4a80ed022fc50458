// HUECLASS: keeps the saturation where the hue lies in one of several intervals, and 0 elsewhere.
#include "enhance/substitution.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

constexpr Word kMostIntervals = 10;

/// For every possible hue sample, whether some interval holds it.
class HueClass {
public:
    void add(Interval interval) {
        const SampleRange range(interval);
        for (std::size_t bits = 0; bits < members_.size(); ++bits) {
            if (range.holds(static_cast<Sample>(bits))) members_[bits] = true;
        }
    }

    [[nodiscard]] bool holds(Sample hue) const { return members_[static_cast<std::uint16_t>(hue)]; }

private:
    std::array<bool, 65536> members_{};
};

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

    static HueClass wanted;
    for (Word number = 1; number <= count; ++number) {
        showIndented("HUE INTERVAL ", Integer{number, 2}, " ?");
        const Interval interval = readInterval();
        logInterval(laidOut("HUE INTERVAL  ", Integer{number, 2}), interval);
        wanted.add(interval);
    }

    substitute({&hue, &saturation}, output, RunEnd::AtEndOfWindow, [](Word pixel) {
        const Sample kept = saturation.line[pixel];
        return wanted.holds(hue.line[pixel]) ? kept : Sample{0};
    });
    stop();
}
