// The instrument's constants. README.md in the folder above has a caution on two of them.
#include "spectral/tmreflect/factors.h"

#include <array>
#include <cmath>

namespace zeltik {
namespace {

/// The radiances that the digital numbers 0 and 255 stand for.
struct CalibratedRange {
    float low;
    float high;
};

struct Band {
    std::array<CalibratedRange, kEpochs> ranges;
    float landsat4Irradiance;
    float landsat5Irradiance;
};

constexpr std::array<Band, 7> kBands{{
    {{{{-0.152F, 15.842F}, {0, 14.286F}, {-0.15F, 15.21F}}}, 195.8F, 195.7F},
    {{{{-0.284F, 30.817F}, {0, 29.125F}, {-0.28F, 29.68F}}}, 182.8F, 182.9F},
    {{{{-0.117F, 23.463F}, {0, 22.5F}, {-0.12F, 20.43F}}}, 155.9F, 155.7F},
    {{{{-0.151F, 22.432F}, {0, 21.492F}, {-0.15F, 20.62F}}}, 104.5F, 104.7F},
    {{{{-0.037F, 3.242F}, {0, 2.0F}, {-0.037F, 2.719F}}}, 21.91F, 21.93F},
    {{{{0.2F, 1.564F}, {0.484F, 1.24F}, {0.1238F, 1.56F}}}, 1.0F, 1.0F},
    {{{{-0.015F, 1.7F}, {0, 1.593F}, {-0.015F, 1.438F}}}, 7.457F, 7.452F},
}};

// Short on purpose: the last digits of the factors depend on these very values.
constexpr double kShortPi = 3.14159F;
constexpr double kRadiansPerDegree = 0.01745328F;

}  // namespace

Factors factorsFor(int band, int epoch, float satellite, float zenith) {
    const Band& constants = kBands[band - 1];
    const auto [low, high] = constants.ranges[epoch - 1];
    const float irradiance =
        satellite == 5 ? constants.landsat5Irradiance : constants.landsat4Irradiance;

    const auto step = static_cast<float>((double{high} - low) / 255);
    const auto scale =
        static_cast<float>(kShortPi / (std::cos(zenith * kRadiansPerDegree) * irradiance));
    return {step * scale, scale * low};
}

}  // namespace zeltik
