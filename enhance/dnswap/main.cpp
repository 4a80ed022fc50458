// DNSWAP: where a template image lies in an interval, takes the samples of a replacement image.
#include "enhance/substitution.h"
#include "runtime/stop.h"

using namespace zeltik;

int main() {
    Logopen("CCCCCCCCCCC DNSWAP CCCCCCCCCC");

    static Layer pattern(Unit{14});
    static Layer standard(Unit{12});
    static Layer replacement(Unit{13});
    showIndented("OPEN TEMPLATE IMAGE FILE");
    pattern.open();
    showIndented("OPEN STANDARD IMAGE FILE");
    standard.open();
    showIndented("OPEN REPLACEMENT IMAGE FILE");
    replacement.open();
    // Comes after all three are open, since it needs their widths: with a template of 500 pixels
    // and a standard of 600, the replacement must have 500.
    replacement.image.requirePixelsAtLeast(
        std::min(pattern.image.pixels(), standard.image.pixels()));

    showIndented("ENTER MODIFIED IMAGE OUTPUT FILE NAME:");
    OutputImage output(Unit{15});
    // The standard image gives the shape, as its samples are the ones kept.
    output.create(shapeOf(standard.image));

    showIndented("ENTER DN INTERVAL TO BE TESTED ON TEMPLATE IMAGE");
    const Interval interval = readInterval();
    logInterval("TEMPLATE IMAGE DN INTERVAL", interval);

    substitute({&pattern, &standard, &replacement}, output, RunEnd::AfterLastLine,
               [range = SampleRange(interval)](Word pixel) {
                   const Sample kept = standard.line[pixel];
                   const Sample offered = replacement.line[pixel];
                   // Both samples are already read, so this only chooses: for an interval of 90 to
                   // 130, a template sample of 100 takes the replacement, and 200 keeps the
                   // standard.
                   return range.holds(pattern.line[pixel]) ? offered : kept;
               });
    stop();
}
