// DEPTHFIT: maps how well, and how deeply, each pixel of a spectrometer cube shows one absorption
// feature of a reference spectrum.
#include "lib/image.h"
#include "runtime/stop.h"
#include "spectral/depthfit/reference.h"
#include "spectral/depthfit/specfit.h"

using namespace zeltik;

namespace {

// Asks for the continuum channels first, because the checks of the cube and the reference depend
// on them, and creates the two maps last, when the pixel count is known. Then it takes the cube
// one image line at a time: the wanted channels are gathered into a table of spectra, each pixel
// is fitted to the reference, and one row goes to each map. The line buffer and the tables are
// reused for each image line.
constexpr Word kMostPixels = 614;
constexpr StopCode kCubeFailure{12};
constexpr StopCode kOutputFailure{13};

/// The spectra of the pixels of one cube line.
using ChannelTable = std::array<ByChannel<Sample>, kMostPixels>;

void askChannelPair(std::string_view question, Word& first, Word& last) {
    recordInBoth(kControlBlank, question);
    readAnswer(first, last);
    runLog().freeFormat(first, last);
}

Bounds askBounds() {
    for (Bounds bounds;;) {
        askChannelPair("Enter the TWO Continuum STARTING Channels", bounds.s1, bounds.s2);
        askChannelPair("Enter the TWO Continuum ENDING Channels", bounds.e1, bounds.e2);
        if (bounds.usable()) return bounds;

        // Taken in 64 bits, so that extreme answers cannot overflow. Channels 10 to 300 give 291,
        // which is over 256 and gets the first message; other unusable bounds get the second.
        const std::int64_t interval = std::int64_t{bounds.e1} - bounds.s2 + 1;
        if (interval > kMostChannels) {
            screen().freeFormat("BAND INTERVAL ", interval, " GREATER THAN", kMostChannels);
        } else {
            screen().freeFormat(
                "CHANNELS MUST SATISFY 1 <= START1 <= START2 < END1 <= END2 <= 256");
        }
    }
}

void openCube(InputImage& cube, std::span<Sample> line, const Bounds& bounds) {
    recordInBoth(kControlBlank, "Enter Imaging Spectrometry Data Filename");
    cube.open(bytesOf(line), kCubeFailure);
    cube.requireSampleWidth();
    cube.requireBandsAtMost(kMostChannels);
    // Channels are read up to e2, so a cube with fewer bands would run into the records of its
    // next line.
    if (cube.bands() < bounds.e2) {
        refuse("THE IMAGE HAS ", cube.bands(), " BANDS; IT MUST HAVE AT LEAST ", bounds.e2);
    }
    cube.requireBandOrder();
    // The tables in main() have room for 614 pixels, and the loops over pixels rely on this check.
    cube.requirePixelsAtMost(kMostPixels);
}

void createMap(OutputImage& map, std::string_view question, Word pixels) {
    recordInBoth(kControlBlank, question);
    map.create({8, pixels, 1}, kOutputFailure);
}

/// Reads channels s1 to e2 from the cube's position on; false if the window ends among them.
bool gatherSpectra(InputImage& cube, std::span<Sample> line, const Bounds& bounds,
                   ChannelTable& table) {
    for (Word channel = bounds.s1; channel <= bounds.e2; ++channel) {
        if (!cube.readNext(line, kCubeFailure)) return false;
        // Each record holds one channel of all pixels. Storing it by pixel makes every table row a
        // spectrum that Specfit can take. Channels outside s1 to e2 are not filled, and Specfit
        // does not read them.
        for (Word pixel = 0; pixel < cube.pixels(); ++pixel) table[pixel][channel] = line[pixel];
    }
    return true;
}

/// 200 stands for 1.0. The product is exact in double precision, and is truncated.
Sample mapSample(float result) {
    // A result of 0.5 gives 100, the 1.1 of a flat pixel gives 220, and anything above 1.275 is
    // held at 255. Results are never negative, as Specfit starts the depth at 0 and clamps the
    // fit.
    return static_cast<Sample>(std::min(result * 200.0, 255.0));
}

}  // namespace

int main() {
    Logopen("******* DEPTHFIT *******");
    const Bounds bounds = askBounds();

    static LineBuffer line;
    InputImage cube(Unit{11});
    openCube(cube, line, bounds);
    const Reference reference = askReference(bounds, cube.bands());

    OutputImage fitMap(Unit{12});
    OutputImage depthMap(Unit{13});
    createMap(fitMap, "ENTER GOODNESS OF FIT <RSQ> FILENAME", cube.pixels());
    createMap(depthMap, "ENTER BAND DEPTH FILENAME", cube.pixels());

    static ChannelTable table;
    static std::array<Sample, kMostPixels> fitLine;
    static std::array<Sample, kMostPixels> depthLine;
    // The record of channel s1 in the first image line. With a first line of 1, an s1 of 10 and
    // 200 bands, the starts are 10, 210, 410 and so on.
    Word record = cube.block().firstLine + bounds.s1 - 1;
    do {
        // Gathering stops after channel e2, so each image line needs a seek past the channels that
        // are not used.
        cube.seek(record);
        // An image line that is cut short gets no row in either map; the rows before it are kept.
        if (!gatherSpectra(cube, line, bounds, table)) break;
        for (Word pixel = 0; pixel < cube.pixels(); ++pixel) {
            // Overwrites channels s2 and e1 of the table row, so a spectrum can be fitted only
            // once after it is gathered.
            const Fit fit =
                Specfit(table[pixel], reference.removed, bounds, reference.goodChannels);
            fitLine[pixel] = mapSample(fit.rSquared);
            depthLine[pixel] = mapSample(fit.bandDepth);
        }
        fitMap.writeNext(fitLine, kOutputFailure);
        depthMap.writeNext(depthLine, kOutputFailure);
        record += cube.bands();
    } while (record < cube.block().lastWindowRecord);

    cube.close();
    fitMap.close(kOutputFailure);
    depthMap.close(kOutputFailure);
    stop();
}
