// The run of a colour program: three images in, three images out.
#pragma once

#include <array>
#include <string_view>

#include "colour/axes.h"
#include "runtime/text_output.h"
#include "runtime/unit.h"

namespace zeltik {

/// Three images, with the texts that announce them.
struct ColourImages {
    std::string_view heading;
    std::array<std::string_view, 3> labels;
    std::array<Unit, 3> units;
};

struct Conversion {
    TextOutput& headingsTo;
    TextOutput& labelsTo;
    ColourImages inputs;
    ColourImages outputs;
    Word outputBits;
    void (*convertLine)(const ColourLines& from, Word pixels, ColourLines& to);
};

/// The first input sets the size of the outputs; one with fewer lines ends them early.
void run(const Conversion& conversion);

/// The conversion that HSVRGB and HSVRGBW share.
Conversion hsvToRgb(Word outputBits);

}  // namespace zeltik
