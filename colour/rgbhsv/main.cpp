// RGBHSV: turns red, green and blue images into hue, saturation and value images.
#include "colour/conversion.h"
#include "lib/run_log.h"
#include "runtime/stop.h"

using namespace zeltik;

int main() {
    Logopen("*****   RGBHSV   *****");
    // Needs 16 bits: kNoHue is 400, and white from 8-bit images has the value 0.57735 * 765 + 0.5,
    // cut to 442. Headings go to the log and labels to the screen, the other way round from
    // hsvToRgb.
    run({
        .headingsTo = runLog(),
        .labelsTo = screen(),
        .inputs = {"  RED, GREEN, AND BLUE INPUT FILES.",
                   {" OPEN RED FILE, (CYAN).", " OPEN GREEN FILE, (MAGENTA).",
                    " OPEN BLUE FILE, (YELLOW)."},
                   {Unit{8}, Unit{12}, Unit{13}}},
        .outputs = {"  HUE, SATURATION, AND VALUE OUTPUT FILES.",
                    {" OPEN OUTPUT HUE FILE.", " OPEN OUTPUT SATURATION FILE.",
                     " OPEN OUTPUT VALUE FILE."},
                    {Unit{14}, Unit{15}, Unit{16}}},
        .outputBits = 16,
        .convertLine = toHsv,
    });
    stop();
}
