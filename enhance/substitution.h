// The scheme of DNSWAP, HUECLASS, TINTCODE and DARKBOOST: the samples of a tested image decide
// which samples of a receiving image are replaced.
#pragma once

#include <initializer_list>
#include <string_view>

#include "lib/image.h"

namespace zeltik {

/// An input image together with its current line.
struct Layer {
    explicit Layer(Unit unit) : image(unit) {}

    void open() { image.open(line); }
    [[nodiscard]] bool readNext() { return image.readNext(line); }

    InputImage image;
    LineBuffer line{};
};

/// Both ends are included. The bounds are as typed, so they may lie beyond any sample.
struct Interval {
    Word lower = 0;
    Word upper = 0;
};

/// An interval cut down to the range of a sample, in which a whole line is compared quickly.
class SampleRange {
public:
    /// Holds nothing.
    SampleRange() = default;
    explicit SampleRange(Interval interval);

    [[nodiscard]] bool holds(Sample sample) const {
        return (lower_ <= sample) & (sample <= upper_);
    }

private:
    Sample lower_ = 1;
    Sample upper_ = 0;
};

/// Shows a line one column in from the margin.
template <typename... Fields>
void showIndented(const Fields&... fields) {
    screen().record(kControlBlank, " ", fields...);
}

Interval readInterval();
void logInterval(std::string_view caption, Interval interval);

/// Where a run ends if no other window ends before the tested one.
enum class RunEnd {
    AfterLastLine,
    AtEndOfWindow,  ///< One read later, which shows Diskio's end-of-file line.
};

/// Writes every line of the receiving layer after `rule(pixel)` has given each of its samples
/// anew, as far as the tested line reaches; then closes all the images.
/// `inputs` are the tested layer, the receiving layer, and any other that the rule draws on.
template <typename Rule>
void substitute(std::initializer_list<Layer*> inputs, OutputImage& output, RunEnd end, Rule rule) {
    const InputImage& tested = inputs.begin()[0]->image;
    Layer& receiving = *inputs.begin()[1];
    const Word pixels = std::min(tested.pixels(), receiving.image.pixels());
    const Word reads = tested.lines() + (end == RunEnd::AtEndOfWindow ? 1 : 0);

    for (Word read = 0; read < reads && std::ranges::all_of(inputs, &Layer::readNext); ++read) {
        for (Word pixel = 0; pixel < pixels; ++pixel) receiving.line[pixel] = rule(pixel);
        output.writeNext(receiving.line);
    }

    for (Layer* input : inputs) input->image.close();
    output.close();
}

}  // namespace zeltik
