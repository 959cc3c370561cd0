#pragma once

#include "convert/HeifBox.h"
#include "raster/Orientation.h"

#include <optional>
#include <vector>

namespace quoralis {

// How a HEIF picture is turned upright by its properties: its rotation ("irot") and mirror
// ("imir") properties, in the order given, as one orientation, as libheif applies them while
// decoding. The program turns the picture itself, because libheif would decode a whole, turned
// copy.
//
// Gives nothing when the properties hold a transformation that is not a turn or a mirror (a
// clean-aperture crop), a second turn or mirror (which libheif refuses), or one that cannot be
// read: the caller then lets libheif apply them all.
std::optional<Orientation> heifOrientation(const std::vector<HeifBox>& properties);

// The orientation of applying `first` and then `then` to a stored picture.
Orientation composeOrientations(Orientation first, Orientation then);

} // namespace quoralis
