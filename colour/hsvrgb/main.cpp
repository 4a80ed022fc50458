// HSVRGB: turns hue, saturation and value images into 8-bit red, green and blue images.
#include "colour/conversion.h"
#include "lib/run_log.h"
#include "runtime/stop.h"

using namespace zeltik;

int main() {
    Logopen("*****   HSVRGB   *****");
    run(hsvToRgb(8));
    stop();
}
