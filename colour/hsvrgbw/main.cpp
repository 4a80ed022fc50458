// HSVRGBW: turns hue, saturation and value images into 16-bit red, green and blue images.
#include "colour/conversion.h"
#include "lib/run_log.h"
#include "runtime/stop.h"

using namespace zeltik;

int main() {
    Logopen("******   HSVRGBW   ******");
    run(hsvToRgb(16));
    stop();
}
