// TINTCODE: paints a code into a channel wherever the hue lies in an interval.
#include "enhance/substitution.h"
#include "runtime/stop.h"

using namespace zeltik;

// Opens a hue image and a channel, asks for a hue interval and a code, and writes a copy of the
// channel in which the code replaces each sample whose hue lies in the interval.
int main() {
    Logopen("--- TINTCODE ---");

    static Layer hue(Unit{16});
    static Layer channel(Unit{14});
    screen().freeFormat("OPEN HUE FILE.");
    hue.open();
    screen().freeFormat(" OPEN LANDSAT CHANNEL.");
    channel.open();
    // substitute stops at the narrower width, so channel pixels beyond the end of a narrower hue
    // line would not be tested.
    if (hue.image.pixels() < channel.image.pixels()) {
        refuse("THE HUE WINDOW IS ", hue.image.pixels(),
               " PIXELS WIDE; THIS CHANNEL NEEDS AT LEAST ", channel.image.pixels());
    }

    OutputImage output(Unit{15});
    output.create(shapeOf(channel.image));

    screen().freeFormat(" MIN. & MAX. HUE LIMITS= ");
    const Interval interval = readInterval();
    Word code = 0;
    screen().freeFormat(" SUBSTITUTION HUE CODE  (DN 0-255)= ");
    readAnswer(code);

    runLog().freeFormat(" THE HUE INTERVAL IS ");
    runLog().freeFormat(interval.lower, interval.upper);
    runLog().freeFormat(" THE COLOR CODE FOR THE SELECTED HUE IS ");
    runLog().freeFormat(code);

    // The order of the layers matters: the first sets the number of lines to read, and the second
    // is rewritten in place and written out.
    substitute({&hue, &channel}, output, RunEnd::AfterLastLine,
               [range = SampleRange(interval), paint = static_cast<Sample>(code)](Word pixel) {
                   const Sample kept = channel.line[pixel];
                   return range.holds(hue.line[pixel]) ? paint : kept;
               });
    stop();
}
