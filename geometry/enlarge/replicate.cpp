// Replication in place, from the end of the line, so that no sample is lost before it is copied.
#include "geometry/enlarge/replicate.h"

#include <algorithm>

namespace zeltik {
namespace {

/// Where `factor` is a constant, the compiler makes the copies of a sample in one store.
inline void spread(std::span<Sample> line, std::size_t factor) {
    for (std::size_t pixel = line.size() / factor; pixel-- > 0;) {
        const Sample sample = line[pixel];
        for (std::size_t copy = 0; copy < factor; ++copy) line[pixel * factor + copy] = sample;
    }
}

}  // namespace

void replicatePixels(std::span<Sample> line, Word factor) {
    switch (factor) {
        case 1: break;
        case 2: spread(line, 2); break;
        case 3: spread(line, 3); break;
        case 4: spread(line, 4); break;
        default: spread(line, factor);
    }
}

}  // namespace zeltik
