// HALFTONE: prints a text image on an ESC/P dot-matrix printer, each pixel as 4 by 4 dots.
#include <array>
#include <cmath>
#include <string>

#include "runtime/channel.h"
#include "runtime/plain_console.h"
#include "runtime/stop.h"
#include "runtime/text_input.h"

using namespace zeltik;

namespace {

constexpr int kMostPixels = 120;
constexpr int kCellColumns = 4;

/// ESC A 4: lines 4/72 inch apart, so that strips of four pins abut.
constexpr std::string_view kSetLineSpacing = "\033A\004";
/// ESC K, followed by the column count (low byte first) and one byte for each column.
constexpr std::string_view kBitImage = "\033K";
constexpr std::string_view kNewLine = "\r\n";

/// The columns of the cell for each grey level, from black to white; bit 0 is the lowest pin.
constexpr std::array<std::array<char, kCellColumns>, 17> kCells{{
    {15, 15, 15, 15},
    {15, 15, 11, 15},
    {14, 15, 11, 15},
    {15, 14, 7, 11},
    {11, 14, 7, 11},
    {15, 9, 6, 11},
    {11, 6, 11, 5},
    {9, 5, 11, 6},
    {5, 9, 5, 6},
    {5, 9, 4, 9},
    {2, 9, 4, 9},
    {2, 4, 9, 4},
    {4, 1, 8, 2},
    {0, 1, 8, 2},
    {0, 2, 4, 0},
    {0, 0, 4, 0},
    {0, 0, 0, 0},
}};

bool isPixelCount(float number) {
    return number >= 1 && number <= kMostPixels && number == std::floor(number);
}

/// Puts together the command for the next picture line; false at the end of the file. Nothing is
/// sent before the line is whole, since the printer would wait for the columns that it lacks.
bool readStrip(TextInput& picture, int pixels, std::string& strip) {
    const int columns = pixels * kCellColumns;
    strip.clear();
    strip.append(kBitImage).append({static_cast<char>(columns), static_cast<char>(columns >> 8)});

    for (int pixel = 0; pixel < pixels; ++pixel) {
        float value = 0;
        const Status status = picture.readLoose(value);
        if (status == Status::EndOfFile && pixel == 0) return false;
        picture.require(status);

        const float level = std::nearbyint(value / 16);  // Halves go to the even neighbour.
        if (level < 0 || level >= kCells.size()) picture.require(Status::OutOfRange);
        strip.append(kCells[static_cast<int>(level)].data(), kCellColumns);
    }
    strip += kNewLine;
    return true;
}

void print(std::string_view bytes) {
    Channel& printer = deviceChannel(Device::Printer);
    printer.putBytes(bytes);
    if (printer.flush() != Status::Ok) systemError(printer.status(), "WRITE", printer.name());
}

}  // namespace

int main() {
    PlainConsole console("HALFTONE");
    const auto pixels =
        static_cast<int>(console.askNumber("# of pixels/line  (max 120) = ", isPixelCount));
    TextInput picture;
    picture.require(picture.open(Unit{11}, console.askText("Filename = ")), "OPEN");

    print(kSetLineSpacing);
    std::string strip;
    while (readStrip(picture, pixels, strip)) print(strip);
    print(kNewLine);
    stopSilently();
}
