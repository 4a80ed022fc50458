// The factors that turn a Thematic Mapper digital number into reflectance.
#pragma once

namespace zeltik {

inline constexpr int kEpochs = 3;

/// Reflectance is alpha times the digital number, plus beta.
struct Factors {
    float alpha;
    float beta;
};

/// For `band` 1 to 7 of a scene processed in `epoch` 1 to 3, with the sun `zenith` degrees from
/// overhead. Any `satellite` but 5 is taken for Landsat 4.
Factors factorsFor(int band, int epoch, float satellite, float zenith);

}  // namespace zeltik
