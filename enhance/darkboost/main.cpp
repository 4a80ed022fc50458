// DARKBOOST: puts a band's own samples into a ratio image wherever the band lies in shadow.
#include "enhance/substitution.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

constexpr Sample kBrightestShadow = 255;

}  // namespace

int main() {
    Logopen("CCCCCCCCCCC DARKBOOST CCCCCCCCCC");

    // Static variables need no capture, so the lambda below uses both layers directly.
    static Layer band(Unit{14});
    static Layer ratio(Unit{12});
    showIndented("OPEN BAND AND RATIO FILES.");
    if (!band.image.tryOpen(band.line)) refuse("ERROR OPENING IMAGE BAND FILE");
    if (!ratio.image.tryOpen(ratio.line)) refuse("ERROR OPENING RATIO FILE");

    showIndented("ENTER SHADOW-ENHANCED OUTPUT FILE NAME:");
    OutputImage output(Unit{13});
    // The output takes the shape of the ratio image, whose samples it keeps outside the shadows.
    if (!output.tryCreate(shapeOf(ratio.image))) refuse("ERROR OPENING OUTPUT FILE");

    showIndented("ENTER DN RANGE OF SHADOWS");
    const Interval interval = readInterval();
    logInterval("SHADOW DN RANGE", interval);

    substitute({&band, &ratio}, output, RunEnd::AfterLastLine,
               [shadows = SampleRange(interval)](Word pixel) {
                   const Sample kept = ratio.line[pixel];
                   const Sample tested = band.line[pixel];
                   // With shadows of 0 to 90, a band sample of 40 replaces the ratio's and one of
                   // 120 leaves it. The limit of 255 matters only for intervals that reach higher:
                   // 300 would become 255.
                   return shadows.holds(tested) ? std::min(tested, kBrightestShadow) : kept;
               });
    stop();
}
