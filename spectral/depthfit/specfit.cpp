// A least-squares fit in double precision. The sums run in channel order, on which their last
// bits depend.
#include "spectral/depthfit/specfit.h"

#include <algorithm>

namespace zeltik {
namespace {

/// Below this a continuum, a quotient or a variance counts as nothing.
constexpr double kThreshold = 1.0E-6F;
constexpr float kFlatPixel = 1.1F;

/// Truncated toward zero.
Sample meanOf(const ByChannel<Sample>& spectrum, Word first, Word last) {
    // Samples of 10, 11 and 11 add up to 32, and the mean is 10.
    Word sum = 0;
    for (Word channel = first; channel <= last; ++channel) sum += spectrum[channel];
    return static_cast<Sample>(sum / (last - first + 1));
}

void removeContinuum(ByChannel<Sample>& spectrum, Bounds bounds, ByChannel<double>& removed) {
    // The means replace the samples in the caller's spectrum, so the quotients at s2 and e1 come
    // from them too.
    spectrum[bounds.s2] = meanOf(spectrum, bounds.s1, bounds.s2);
    spectrum[bounds.e1] = meanOf(spectrum, bounds.e1, bounds.e2);
    const Continuum continuum(bounds, spectrum[bounds.s2], spectrum[bounds.e1]);
    for (Word channel = bounds.s2; channel <= bounds.e1; ++channel) {
        const double level = continuum.at(channel);
        const double quotient = spectrum[channel] / level;
        // Where the continuum is practically 0 the quotient means nothing and is dropped for 1,
        // which stands for no absorption. Otherwise a sample of 60 at a level of 80 gives 0.75.
        const double limited = level > kThreshold ? std::min(quotient, 1.0) : 1.0;
        removed[channel] = limited < kThreshold ? 0.0 : limited;
    }
}

// Collects what a variance needs in one pass. The values 1, 2 and 3 give a sum of 6 and squares of
// 14, hence 14 - 36 / 3 = 2.
struct Moments {
    void add(double value) {
        sum += value;
        squares += value * value;
    }

    /// The sum of the squared deviations from the mean.
    [[nodiscard]] double variance(double count) const { return squares - sum * sum / count; }

    double sum = 0;
    double squares = 0;
};

}  // namespace

Fit Specfit(ByChannel<Sample>& spectrum, const ByChannel<float>& reference, const Bounds& bounds,
            Word goodChannels) {
    // Keeps every index below inside the tables and the count above zero.
    if (!bounds.usable() || goodChannels < 1) return {};
    const double count = goodChannels;

    // Left unset outside s2 to e1, so later loops must stay within the feature.
    ByChannel<double> removed;
    removeContinuum(spectrum, bounds, removed);

    Moments ofReference;
    Moments ofPixel;
    double products = 0;
    for (Word channel = bounds.s2; channel <= bounds.e1; ++channel) {
        if (reference[channel] < 0) continue;
        ofReference.add(reference[channel]);
        ofPixel.add(removed[channel]);
        products += reference[channel] * removed[channel];
    }

    // A reference that hardly varies cannot fix a slope, and the division below would be by almost
    // nothing.
    if (ofReference.variance(count) <= kThreshold) return {};
    // Reference values 1, 0.5, 1 and pixel values 1, 0.75, 1 give (2.375 - 2.5 * 2.75 / 3) /
    // 0.1667, a slope of 0.5. The intercept is then also 0.5.
    const double slope =
        (products - ofReference.sum * ofPixel.sum / count) / ofReference.variance(count);
    if (slope <= 0) return {};
    const double intercept = ofPixel.sum / count - (ofReference.sum / count) * slope;

    Moments ofFit;
    double depth = 0;
    for (Word channel = bounds.s2; channel <= bounds.e1; ++channel) {
        if (reference[channel] < 0) continue;
        const double fitted = reference[channel] * slope + intercept;
        // Taken from the fitted line and not from the pixel, so noise in one channel counts less.
        // In the example the lowest fitted value is 0.75 and the depth 0.25.
        depth = std::max(depth, 1 - fitted);
        ofFit.add(fitted);
    }

    // Comes before the division by this variance. The depth is still given.
    if (ofPixel.variance(count) < kThreshold) return {kFlatPixel, static_cast<float>(depth)};
    // The share of the pixel's variance that the line explains; rounding can push it slightly out
    // of 0 to 1, hence the clamp.
    const double explained = ofFit.variance(count) / ofPixel.variance(count);
    return {static_cast<float>(std::clamp(explained, 0.0, 1.0)), static_cast<float>(depth)};
}

}  // namespace zeltik
