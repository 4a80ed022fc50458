// Reading the reference spectrum, its table, and the bad-channel dialogue.
#include "spectral/depthfit/reference.h"

#include <string>

#include "lib/run_log.h"
#include "runtime/file_names.h"
#include "runtime/stop.h"

namespace zeltik {
namespace {

// Builds the reference in steps that must keep their order: read a wavelength and a value for each
// channel, divide the feature by its continuum, let the user mark bad channels, then count the
// rest. A mark replaces the quotient with a negative number, so one table carries both the values
// and the choice of channels. The count goes with it to the fit, which skips the same channels.
constexpr float kBadChannel = -1;

struct Spectrum {
    ByChannel<float> wavelengths{};
    ByChannel<float> values{};
};

Spectrum askSpectrum(Word channels) {
    recordInBoth(kControlBlank, "Enter ASCII Mineral Spectra Filename");
    const std::string name = readText(kFileNameWidth);
    runLog().record(name);
    TextInput file;
    if (file.open(Unit{14}, name) != Status::Ok) stopAfter(name + " NOT FOUND");

    recordInBoth(kControlBlank, "Number of channels in BIL image: ", Integer{channels, 6});
    Spectrum spectrum;
    // The file needs a line for every band of the image, not just for the feature; a shorter one
    // ends the run with a system error. `channels` must not exceed 256, the size of the tables.
    for (Word channel = 1; channel <= channels; ++channel) {
        file.require(file.read(spectrum.wavelengths[channel], spectrum.values[channel]));
    }
    return spectrum;
}

// The range must hold at least one channel, which usable bounds ensure for both ends of the
// continuum.
float meanOf(const ByChannel<float>& values, Word first, Word last) {
    double sum = 0;
    for (Word channel = first; channel <= last; ++channel) sum += values[channel];
    return static_cast<float>(sum / (last - first + 1));
}

ByChannel<float> removeContinuum(Spectrum spectrum, const Bounds& bounds) {
    ByChannel<float>& values = spectrum.values;
    // The two ranges cannot overlap, since s2 is below e1, so the mean stored here does not enter
    // the next one.
    values[bounds.s2] = meanOf(values, bounds.s1, bounds.s2);
    values[bounds.e1] = meanOf(values, bounds.e1, bounds.e2);
    const Continuum continuum(bounds, values[bounds.s2], values[bounds.e1]);
    // The whole feature is tested before the table is shown, so a refusal never follows half a
    // table.
    for (Word channel = bounds.s2; channel <= bounds.e1; ++channel) {
        // At e1 the line is its mean by definition, though the arithmetic may leave a trace.
        if (continuum.at(channel) == 0 || (channel == bounds.e1 && values[channel] == 0)) {
            refuse("THE REFERENCE CONTINUUM IS 0 AT CHANNEL ", channel, "; IT MUST NOT BE 0");
        }
    }

    recordInBoth(kControlBlank, "Wavelength, Spectra, Continuum, Continuum Removed Spectra");
    ByChannel<float> removed{};
    for (Word channel = bounds.s2; channel <= bounds.e1; ++channel) {
        const double quotient = values[channel] / continuum.at(channel);
        recordInBoth(kControlBlank, Fixed{spectrum.wavelengths[channel], 11, 4},
                     Fixed{values[channel], 11, 4}, Fixed{continuum.at(channel), 11, 4},
                     Fixed{quotient, 11, 4});
        // The table shows the quotient as it is, but the fit gets at most 1: a value of 60 over a
        // continuum of 80 stays 0.75, while 96 over 80 is shown as 1.2 and kept as 1.
        removed[channel] = std::min(static_cast<float>(quotient), 1.0F);
    }
    return removed;
}

void askBadChannels(const Bounds& bounds, ByChannel<float>& removed) {
    for (Word channel = 0;;) {
        recordInBoth(kControlBlank, "ENTER BAD CHANNEL #: (<0> to end) ", kKeepOnLine);
        readAnswer(channel);
        runLog().freeFormat(channel);
        // Channel 0 can never be meant as a bad channel, because s2 is at least 1.
        if (channel == 0) return;

        if (channel < bounds.s2 || channel > bounds.e1) {
            freeFormatInBoth("channel out of range - enter again");
        } else {
            removed[channel] = kBadChannel;
        }
    }
}

}  // namespace

Reference askReference(const Bounds& bounds, Word channels) {
    Reference reference{removeContinuum(askSpectrum(channels), bounds)};
    askBadChannels(bounds, reference.removed);

    // Counted after the dialogue and not during it, so a channel that is marked twice is left out
    // once.
    for (Word channel = bounds.s2; channel <= bounds.e1; ++channel) {
        // The same test as in Specfit, where a negative quotient is skipped whether it was marked
        // or came from the division. The two must agree, or the means there would use a wrong
        // count.
        if (reference.removed[channel] >= 0) ++reference.goodChannels;
    }
    if (reference.goodChannels < 1) refuse("NO GOOD CHANNEL IS LEFT; THE FIT NEEDS AT LEAST 1");
    return reference;
}

}  // namespace zeltik
