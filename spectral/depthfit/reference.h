// The reference spectrum that DEPTHFIT compares every pixel with.
#pragma once

#include "spectral/depthfit/specfit.h"

namespace zeltik {

struct Reference {
    ByChannel<float> removed{};  ///< Over the feature; negative for a channel that is left out.
    Word goodChannels = 0;
};

/// Asks for a spectrum of `channels` lines, shows it with its continuum removed, and asks for the
/// bad channels. Refuses a reference that no pixel could be fitted to.
Reference askReference(const Bounds& bounds, Word channels);

}  // namespace zeltik
