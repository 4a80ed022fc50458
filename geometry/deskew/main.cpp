// DESKEW: corrects one band of a scanner scene for the earth's rotation and the pixels' aspect.
#include "geometry/deskew/skew.h"
#include "lib/image.h"
#include "lib/window.h"
#include "runtime/stop.h"

using namespace zeltik;

namespace {

void logParameters(const Skew& skew, const Latitude& corner) {
    const auto logLine = [](const auto&... fields) {
        runLog().record(kControlBlank, Tab{15}, fields...);
    };
    runLog().record();
    logLine("ERTS GEOMETRIC RECTIFICATION PERFORMED:");
    logLine("THE AMOUNT OF SKEW IS ", Integer{skew.skewPixels, 5}, " PIXELS.");
    logLine("THE NUMBER OF PIXELS IN THE ACTUAL IMAGE AREA IS ", Integer{skew.areaPixels, 5}, ".");
    logLine("THE TOTAL NUMBER OF PIXELS IS ", Integer{skew.totalPixels, 5}, ".");
    logLine("LATITUDE OF NW CORNER = ", Integer{corner.degrees, 3}, "D", Integer{corner.minutes, 3},
            "M", Integer{corner.seconds, 3}, "S");
}

}  // namespace

int main() {
    Logopen("***   DESKEW   ***");

    static LineBuffer line;
    InputImage input(Unit{12});
    input.open(bytesOf(line));
    // The shift is worked out from the running record number, which equals the line number only
    // when a single band is read.
    if (readsAllBands(input.block())) stopAfter("THIS ROUTINE ONLY OUTPUTS SINGLE BAND IMAGES");
    input.requireSampleWidth();
    // The table of dropped pixels that correctAspect walks is sized for kLineSamples, so a wider
    // line has to be refused before the loop.
    input.requirePixelsAtMost(kLineSamples);

    OutputImage output(Unit{13});
    output.create(shapeOf(input));

    Latitude corner;
    screen().freeFormat("LATITUDE in DEGREES, MINUTES, SECONDS: ");
    readAnswer(corner.degrees, corner.minutes, corner.seconds);
    const float groundSpeed = groundSpeedAt(corner);
    // The cosine turns negative past 90 degrees: 91 gives about -8 metres a second. Southern
    // latitudes pass, since -40 and 40 have the same cosine.
    if (groundSpeed < 0) refuse("THE LATITUDE LIES BEYOND A POLE; IT MUST BE -90 TO 90 DEGREES");

    const Skew skew(groundSpeed, input.pixels(), input.lines());
    logParameters(skew, corner);

    const std::span<Sample> samples = input.samplesIn(line);
    for (Word number = 1; input.readNext(line); ++number) {
        // The correction comes first because it packs the kept pixels at the front and leaves old
        // samples behind them, which shiftArea then overwrites with 0. Of 1000 pixels 722 remain;
        // a shift of 50 puts them at indexes 50 to 771.
        correctAspect(samples);
        shiftArea(samples, skew.areaPixels, skew.lineShift(number));
        output.writeNext(line);
    }

    input.close();
    output.close();
    stop();
}
