// Linear interpolation between two lines.
#include "enhance/linepatch/interpolate.h"

namespace zeltik {

void interpolateLine(std::span<const Sample> above, std::span<const Sample> below, Word step,
                     Word gap, std::span<Sample> rebuilt) {
    // The product can pass 32 bits. In double precision it is exact, and the quotient lies too far
    // from any whole number that it does not equal to be rounded onto one.
    for (std::size_t i = 0; i < rebuilt.size(); ++i) {
        const double difference = below[i] - above[i];
        rebuilt[i] =
            static_cast<Sample>(above[i] + static_cast<int>(difference * step / (gap + 1)));
    }
}

}  // namespace zeltik
