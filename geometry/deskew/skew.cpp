// Each expression here is worked in extended precision and stored in single, constants included:
// those roundings decide on which line the shift steps down.
#include "geometry/deskew/skew.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeltik {
namespace {

using Extended = long double;

constexpr Extended kRadiansPerDegree = 0.01745328F;
constexpr Extended kEquatorSpeed = 465.1F;
constexpr Extended kLinesPerScan = 6;
constexpr Extended kSecondsPerScan = 0.07342F;
constexpr Extended kMetresPerPixel = 79.05983F;
constexpr Extended kAspectRatio = 0.7222222F;

Extended single(Extended value) {
    return static_cast<float>(value);
}

/// Entry i is the nearest integer to 3.6 i. The pixel after the one it names is dropped.
constexpr auto deletionTable = [] {
    std::array<Word, kLineSamples * 10 / 36 + 2> table{};
    for (Word i = 1; i <= std::ssize(table); ++i) table[i - 1] = (36 * i + 5) / 10;
    return table;
}();
static_assert(deletionTable.back() >= kLineSamples);

/// Moves `count` samples within a line; the two runs may overlap.
void Movewd(Sample* destination, const Sample* source, Word count) {
    std::memmove(destination, source, count * sizeof(Sample));
}

}  // namespace

float groundSpeedAt(const Latitude& corner) {
    const Extended minutes = single(corner.minutes + single(corner.seconds / 60.0L));
    const Extended latitude = single(corner.degrees + single(minutes / 60));
    return static_cast<float>(std::cos(single(kRadiansPerDegree * latitude)) * kEquatorSpeed);
}

Skew::Skew(float groundSpeed, Word pixels, Word windowLines) : lines(windowLines) {
    const Extended seconds = single(single(lines / kLinesPerScan) * kSecondsPerScan);
    const Extended scanDrift = single(seconds * groundSpeed);
    // A half is added twice, so any drift at all counts as a whole pixel more.
    skewPixels = static_cast<Word>(single(0.5L + single(scanDrift / kMetresPerPixel + 0.5L)));

    const Extended areaReal = single(pixels * kAspectRatio);
    areaPixels = static_cast<Word>(areaReal);
    totalPixels = skewPixels + areaPixels;
}

Word Skew::lineShift(Word line) const {
    if (lines == 1) return 0;
    return static_cast<Word>(
        single(static_cast<Extended>(line - lines) / (1 - lines) * skewPixels));
}

void correctAspect(std::span<Sample> line) {
    // A run between two dropped pixels is at most four long. Moving four every time is one load
    // and one store; what is moved too many lands on dropped pixels or is covered by the next run.
    constexpr Word kLongestRun = 4;
    const auto pixels = static_cast<Word>(line.size());
    Word dropped = 0;
    Word next = 0;
    for (; next + kLongestRun <= pixels; next = deletionTable[dropped++] + 1) {
        Movewd(&line[next - dropped], &line[next], kLongestRun);
    }
    for (; next < pixels; ++next) {
        if (next == deletionTable[dropped]) {
            ++dropped;
        } else {
            line[next - dropped] = line[next];
        }
    }
}

void shiftArea(std::span<Sample> line, Word areaPixels, Word shift) {
    const auto pixels = static_cast<Word>(line.size());
    const Word first = std::min(shift, pixels);
    const Word shown = std::min(areaPixels, pixels - first);
    Movewd(line.data() + first, line.data(), shown);
    std::ranges::fill(line.first(first), Sample{0});
    std::ranges::fill(line.subspan(first + shown), Sample{0});
}

}  // namespace zeltik
