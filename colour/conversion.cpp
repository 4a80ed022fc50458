// The dialogue and the line loop of the colour programs.
#include "colour/conversion.h"

#include "lib/image.h"

namespace zeltik {
namespace {

constexpr StopCode kColourFailure{12};

template <typename Kind>
std::array<Kind, 3> imagesOn(const std::array<Unit, 3>& units) {
    // Each Kind is built in place within the returned array, so it need be neither copied nor
    // moved.
    return {Kind(units[0]), Kind(units[1]), Kind(units[2])};
}

}  // namespace

void run(const Conversion& conversion) {
    // Static, so the line buffers stay off the stack; two runs at once would share them.
    static ColourLines from;
    static ColourLines to;
    auto inputs = imagesOn<InputImage>(conversion.inputs.units);
    auto outputs = imagesOn<OutputImage>(conversion.outputs.units);
    const InputImage& first = inputs[0];

    conversion.headingsTo.record(kControlBlank, conversion.inputs.heading);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        conversion.labelsTo.record(kControlBlank, conversion.inputs.labels[i]);
        inputs[i].open(from[i], kColourFailure);
        // Each input must be as wide as the first, because convertLine works on first.pixels()
        // samples of all three. The first passes against itself.
        inputs[i].requirePixelsAtLeast(first.pixels());
    }

    conversion.headingsTo.record(kControlBlank, conversion.outputs.heading);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        conversion.labelsTo.record(kControlBlank, conversion.outputs.labels[i]);
        // The outputs come after the inputs because their width is that of the first.
        outputs[i].create({conversion.outputBits, first.pixels(), 1}, kColourFailure);
    }

    const auto read = [&](std::size_t i) { return inputs[i].readNext(from[i], kColourFailure); };
    // The reads stop at the first input that has no more lines, so a line is converted only when
    // all three are there.
    for (Word done = 0; done < first.lines() && read(0) && read(1) && read(2); ++done) {
        conversion.convertLine(from, first.pixels(), to);
        for (std::size_t i = 0; i < outputs.size(); ++i)
            outputs[i].writeNext(to[i], kColourFailure);
    }

    for (InputImage& input : inputs) input.close(kColourFailure);
    for (OutputImage& output : outputs) output.close(kColourFailure);
}

// outputBits sets only how samples are stored. toRgb limits them to 0 to 255 in either case.
Conversion hsvToRgb(Word outputBits) {
    return {
        .headingsTo = screen(),
        .labelsTo = runLog(),
        .inputs = {"HUE, SATURATION, AND VALUE INPUT FILES.",
                   {"OPEN HUE FILE", "OPEN SATURATION FILE.", "OPEN VALUE FILE."},
                   {Unit{11}, Unit{12}, Unit{13}}},
        .outputs = {" RED, GREEN, AND BLUE OUTPUT FILES.",
                    {" OPEN OUTPUT RED FILE,  (CYAN).", " OPEN OUTPUT GREEN FILE,  (MAGENTA).",
                     " OPEN OUTPUT BLUE FILE,   (YELLOW)"},
                    {Unit{14}, Unit{15}, Unit{16}}},
        .outputBits = outputBits,
        .convertLine = toRgb,
    };
}

}  // namespace zeltik
