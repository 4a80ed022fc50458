// LABMATCH: finds the gains that take an image's samples at calibration sites to the values of a
// laboratory spectrum.
#include <string>

#include "lib/image.h"
#include "runtime/stop.h"
#include "spectral/calibration_file.h"

using namespace zeltik;

namespace {

constexpr Word kMostBands = 1024;
constexpr std::size_t kMostSites = 1024;

/// In lines and pixels of the window.
struct Site {
    Word scanline = 0;
    Word pixel = 0;
};

/// The logical record of a site's first band. The window starts at the first band of a line.
std::int64_t firstRecordOf(Site site, const ControlBlock& block) {
    // In all-bands mode equal skips make scanlines count image lines, and unequal ones records.
    const bool countsLines = block.recordsPerLine <= 1 && block.pixelSkip == block.lineSkip;
    const Word step =
        saturated((block.lineSkip + std::int64_t{1}) * (countsLines ? block.bands : 1));
    return block.firstLine + (site.scanline - std::int64_t{1}) * step;
}

/// Why the bands of `site` cannot all be read; empty if they can.
std::string siteFault(Site site, const ControlBlock& block) {
    const std::int64_t first = firstRecordOf(site, block);
    if (site.scanline < 0 || first + block.bands - 1 > block.lastWindowRecord) {
        return "SCANLINE IS OUTSIDE THE WINDOW";
    }
    if ((first - 1) % block.bands != 0) return "SCANLINE IS NOT THE FIRST BAND OF AN IMAGE LINE";
    if (site.pixel < 0 || site.pixel > block.pixels) {
        return laidOut("PIXEL IS OUTSIDE 1 TO ", block.pixels);
    }
    return {};
}

std::span<const Site> askSites(const ControlBlock& block) {
    static std::array<Site, kMostSites> sites;
    std::size_t count = 0;
    runLog().freeFormat("SCANLINE, PIXEL COORDINATE CALIBRATION SITE");
    for (Site site;;) {
        screen().record(kControlBlank, "ENTER IMAGE SCANLINE, PIXEL COORDINATE (0 0 - ENDS LOOP) ",
                        kKeepOnLine);
        readAnswer(site.scanline, site.pixel);
        if (site.scanline == 0 || site.pixel == 0) return std::span(sites).first(count);

        if (const std::string fault = siteFault(site, block); !fault.empty()) {
            screen().freeFormat(fault, " - ENTER AGAIN");
        } else if (count == kMostSites) {
            refuse("TOO MANY CALIBRATION SITES; THE LIMIT IS ", kMostSites);
        } else {
            runLog().freeFormat(site.scanline, site.pixel);
            sites[count++] = site;
        }
    }
}

[[noreturn]] void logAndStopAfter(std::string_view error) {
    runLog().record(kControlBlank, error);
    stopAfter(error);
}

void askSpectrum(std::span<float> values) {
    TextInput file;
    askAndOpen(file, Unit{11}, "LAB SPECTRA INPUT FILENAME = ");
    for (float& value : values) {
        float wavelength = 0;
        if (file.read(wavelength, value) != Status::Ok) {
            logAndStopAfter("ERROR READING ASCII LAB SPECTRA");
        }
    }
}

/// A band whose samples add up to 0 gets the gain 0.
float gainFor(float laboratoryValue, Word sum, std::size_t sites) {
    if (sum == 0) return 0;
    return static_cast<float>(laboratoryValue / (sum / static_cast<double>(sites)));
}

}  // namespace

int main() {
    Logopen("***   LABMATCH   ***");

    static LineBuffer line;
    InputImage input(Unit{10});
    input.open(line);
    input.requireBandsAtMost(kMostBands);
    input.extendToFirstBand();
    const Word bands = input.bands();

    const std::span<const Site> sites = askSites(input.block());
    if (sites.empty()) refuse("NO calibration sites entered");

    static std::array<float, kMostBands> laboratory;
    askSpectrum(std::span(laboratory).first(bands));

    TextOutput output;
    askAndCreate(output, Unit{12}, "ASCII CALIBRATION OUTPUT FILE = ");

    static std::array<Word, kMostBands> sums;
    for (const Site& site : sites) {
        for (Word band = 0; band < bands; ++band) {
            input.seek(firstRecordOf(site, input.block()) + band);
            input.read(line, StopCode{4});
            sums[band] += line[site.pixel - 1];
        }
    }

    static std::array<Calibration, kMostBands> table;
    for (Word band = 0; band < bands; ++band) {
        table[band].gain = gainFor(laboratory[band], sums[band], sites.size());
    }
    if (writeCalibrationFile(output, std::span(table).first(bands)) != Status::Ok) {
        logAndStopAfter("ERROR WRITING ASCII OUTPUT CALIBRATION FILE");
    }

    input.close();
    stop();
}
