// What DNLIST and PROFILER share: the listing file, and an image that may be named again.
#pragma once

#include <string>

#include "lib/image.h"

namespace zeltik {

inline constexpr Unit kListedImageUnit{8};

/// Asks where the listing goes and creates it. Gives the answer as it was typed.
inline std::string askListing(TextOutput& listing, std::string_view question) {
    screen().freeFormat(question);
    std::string answer = readText(32);
    listing.require(listing.create(Unit{20}, answer), "OPEN");
    return answer;
}

/// A listing harms nothing, so a mistyped name is simply asked for again.
inline void openPatiently(InputImage& image, std::span<Sample> line) {
    while (!image.tryOpen(line)) {
    }
}

}  // namespace zeltik
