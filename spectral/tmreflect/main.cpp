// TMREFLECT: shows the reflectance calibration factors of the Thematic Mapper bands.
#include <array>
#include <string>

#include "platform/terminal.h"
#include "runtime/numbers.h"
#include "runtime/plain_console.h"
#include "runtime/stop.h"
#include "spectral/tmreflect/factors.h"

using namespace zeltik;

namespace {

// The columns of the two side edges. The 69 columns between them, 6 to 74, hold the text.
constexpr int kFrameLeft = 5;
constexpr int kFrameRight = 75;

// The answers for one report. The epoch is 1 to 3 and selects a caption by epoch - 1; the zenith
// is in degrees, 90 minus the elevation that was typed.
struct Scene {
    int epoch;
    float satellite;
    float zenith;
};

struct Caption {
    // Blanks before the text, chosen for its length so that the captions share a centre: 25 + 29 /
    // 2 and 23 + 33 / 2 are both 39.5.
    int indent;
    std::string_view text;
};

constexpr std::array<Caption, kEpochs> kEpochCaptions{{
    {25, "ACQUIRED PRIOR TO AUGUST 1983"},
    {23, "ACQUIRED PRIOR TO 15 JANUARY 1984"},
    {24, "ACQUIRED AFTER 15 JANUARY 1984"},
}};

/// A sign position, at most seven digits without trailing zeros, and a blank.
std::string shortNumber(float value) {
    constexpr int kDigits = kSignificantDigits<float>;
    const Decimal decimal(value, kDigits);
    const auto count = static_cast<int>(decimal.digits.size());
    // The exponent is the number of digits before the point. 45.5 has the digits 455 and the
    // exponent 2, so it is plain. 1.5E10 has the exponent 11, more than seven places, and is
    // written with one digit before the point and a power of ten.
    const bool plain = decimal.exponent <= kDigits && count - decimal.exponent <= kDigits;

    const int whole = plain ? decimal.exponent : 1;
    std::string text = value == 0 ? "0" : decimal.digitsFrom(0, whole);
    if (count > whole) text += '.' + decimal.digitsFrom(whole, count - whole);
    if (!plain) text += exponentText(decimal.exponent - 1, 2);
    return laidOut(decimal.negative ? "-" : " ", text, " ");
}

/// The field ####.####; a value that does not fit takes the room it needs, behind a '%'.
std::string pictureNumber(float value) {
    constexpr int kWidth = 9;
    constexpr int kDecimals = 4;
    const Decimal decimal(value, Decimal::kAll, kDecimals);
    const std::string text = laidOut(
        decimal.sign(), decimal.exponent > 0 ? decimal.digitsFrom(0, decimal.exponent) : "0", ".",
        decimal.digitsFrom(decimal.exponent, kDecimals));
    // The sign counts towards the nine places. 12345.5 needs ten characters with its four
    // decimals, so the spare room is negative and the '%' goes in front.
    const int spare = kWidth - static_cast<int>(text.size());
    return spare < 0 ? laidOut("%", text) : laidOut(Blanks{spare}, text);
}

/// Prints a row of the frame with `text` in it, from `column` on.
void printFramed(PlainConsole& console, int column, std::string_view text, bool reversed = false) {
    // A row always fills the 69 columns: 42 characters from column 18 on get 12 blanks before and
    // 15 after. The text must end before the right edge, or the count after it turns negative.
    // Both counts use the plain text, so whatever reversed() adds does not shift the edge.
    const Blanks before{column - kFrameLeft - 1};
    const Blanks after{kFrameRight - column - static_cast<int>(text.size())};
    console.printLine(laidOut(Tab{kFrameLeft}, kFullBlock, before,
                              reversed ? console.reversed(text) : laidOut(text), after,
                              kFullBlock));
}

void drawFrame(PlainConsole& console) {
    std::string edge;
    for (int column = kFrameLeft + 1; column < kFrameRight; ++column) edge += kLowerHalfBlock;

    console.printLine(laidOut(Tab{kFrameLeft}, kLowerHalfBlock, edge, kLowerHalfBlock));
    // Empty text at the right edge puts all 69 blanks in front and none behind, which makes an
    // empty row.
    printFramed(console, kFrameRight, "");
    printFramed(console, 18, "CALIBRATING LANDSAT TM DATA TO REFLECTANCE");
    printFramed(console, kFrameRight, "");
    printFramed(console, 11, "ALPHA and BETA values can be used in PIXOP to calibrate data");
    printFramed(console, kFrameRight, "");
    printFramed(console, 33, "Ready Printer?", true);
    console.printLine(laidOut(Tab{kFrameLeft}, kFullBlock, edge, kFullBlock));
}

// Asks until the answer is one of the three choices. Each round clears and redraws the screen,
// because a wrong answer leaves its messages below the question.
int askEpoch(PlainConsole& console) {
    while (true) {
        console.clear();
        drawFrame(console);
        console.moveTo(11, 10);
        console.printLine("When was TM data processed at Goddard?");
        console.moveTo(13, 20);
        console.printLine("1.  Prior to August 1983 (Scrounge Processing)");
        console.moveTo(14, 20);
        console.printLine("2.  Prior to 15 January 1984 (TIPS)");
        console.moveTo(15, 20);
        console.printLine("3.  After 15 January 1984 (TIPS)");
        console.moveTo(17, 20);
        const float epoch = console.askNumber("SELECT APPROPRIATE INTERVAL (1, 2, or 3)");
        // Compared before the conversion, so 2.5 is turned down and not cut to 2.
        if (epoch == 1 || epoch == 2 || epoch == 3) return static_cast<int>(epoch);

        console.printLine();
        console.printLine("SELECTED NUMBER IS NOT ONE OF THE CHOICES - TRY AGAIN");
        // The answer is dropped; the question only holds the message on the screen until the next
        // round clears it.
        console.askText("TYPE ENTER TO RESTART");
    }
}

// The epoch has to come first: askEpoch clears the screen, and the two questions here go on rows
// 19 and 21 beneath its own on row 17.
Scene askScene(PlainConsole& console) {
    const int epoch = askEpoch(console);
    console.moveTo(19, 20);
    const float satellite = console.askNumber("ENTER LANDSAT 4 OR 5 (4 or 5)");
    console.moveTo(21, 20);
    const float elevation = console.askNumber("ENTER SOLAR ELEVATION ANGLE IN DEGREES");
    return {epoch, satellite, 90 - elevation};
}

void showReport(PlainConsole& console, const Scene& scene) {
    const Caption& caption = kEpochCaptions[scene.epoch - 1];
    console.clear();
    console.printLine(laidOut(Blanks{25}, "T H E M A T I C   M A P P E R"));
    console.printLine();
    console.printLine(laidOut(Blanks{29}, "SATELLITE = LANDSAT", shortNumber(scene.satellite)));
    // Turns the zenith back into the elevation: 30 degrees typed is kept as 60 and shown as 30.
    console.printLine(laidOut(Blanks{29}, "SOLAR ELEVATION =", shortNumber(90 - scene.zenith)));
    console.printLine(laidOut(Blanks{caption.indent}, caption.text));
    console.printLine();
    console.printLine(laidOut(Blanks{24}, "REFLECTANCE CALIBRATION FACTORS"));
    console.printLine();
    console.printLine(laidOut(Blanks{19}, "BAND", Blanks{12}, "ALPHA", Blanks{14}, "BETA"));
    console.printLine();

    // Band 6 is thermal, and has no reflectance.
    for (const int band : {1, 2, 3, 4, 5, 7}) {
        const Factors factors = factorsFor(band, scene.epoch, scene.satellite, scene.zenith);
        // Shown a thousand times larger, since the field has only four decimals: an alpha near
        // 0.0009 would keep a single digit.
        console.printLine(laidOut(Blanks{20}, band, Blanks{11}, pictureNumber(factors.alpha * 1000),
                                  Blanks{10}, pictureNumber(factors.beta * 1000)));
    }

    // The report above takes 16 rows, ten of heading and six of bands, so row 19 is clear of it.
    console.moveTo(19, 1);
    console.printLine(console.reversed("TYPE: Shift+PrtSc FOR PRINTER OUTPUT"));
    console.moveTo(21, 30);
    console.printLine("ANOTHER RUN? (Y/N)");
}

}  // namespace

int main() {
    PlainConsole console("TMREFLECT");
    while (true) {
        // All questions are answered before showReport clears the screen for the result.
        showReport(console, askScene(console));
        // The prompt is empty because showReport has already printed the question. Any answer but
        // Y or y, an empty one included, ends the program.
        const std::string again = console.askText("");
        if (again != "Y" && again != "y") stopSilently();
    }
}
