#pragma once

#include "raster/TColor.h"

#include <optional>

namespace quoralis {

// Shows a colour dialog; Qt's own, or a test's stand-in.
class ColorDialogRunner {
public:
    virtual ~ColorDialogRunner() = default;
    virtual std::optional<TColor> run(TColor initial) = 0;
};

} // namespace quoralis
