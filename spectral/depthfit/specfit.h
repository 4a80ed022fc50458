// The fit of one pixel's spectrum to a reference, inside one absorption feature.
#pragma once

#include <array>

#include "lib/samples.h"

namespace zeltik {

inline constexpr Word kMostChannels = 256;

/// A value for each channel, indexed by the channel's number.
template <typename Value>
class ByChannel {
public:
    Value& operator[](Word channel) { return values_[channel - 1]; }
    const Value& operator[](Word channel) const { return values_[channel - 1]; }

private:
    std::array<Value, kMostChannels> values_;
};

/// The continuum rests on the means of channels s1 to s2 and e1 to e2; the feature is s2 to e1.
struct Bounds {
    [[nodiscard]] bool usable() const {
        return 1 <= s1 && s1 <= s2 && s2 < e1 && e1 <= e2 && e2 <= kMostChannels;
    }

    Word s1 = 0;
    Word s2 = 0;
    Word e1 = 0;
    Word e2 = 0;
};

/// The straight line from the start mean at channel s2 to the end mean at channel e1.
class Continuum {
public:
    Continuum(const Bounds& bounds, double startMean, double endMean)
        : slope_((endMean - startMean) / (bounds.e1 - bounds.s2)),
          intercept_(startMean - bounds.s2 * slope_) {}

    [[nodiscard]] double at(Word channel) const { return channel * slope_ + intercept_; }

private:
    double slope_;
    double intercept_;
};

struct Fit {
    float rSquared = 0;  ///< 0 to 1, or 1.1 for a pixel too flat to judge.
    float bandDepth = 0;
};

/// Removes the pixel's own continuum and fits what is left as a linear function of `reference`,
/// whose continuum is removed already. A negative reference value leaves its channel out;
/// `goodChannels` counts the others. Channels s2 and e1 of `spectrum` receive the two means.
/// A feature that is absent or inverted gives 0 and 0, and so do unusable bounds or counts.
Fit Specfit(ByChannel<Sample>& spectrum, const ByChannel<float>& reference, const Bounds& bounds,
            Word goodChannels);

}  // namespace zeltik
