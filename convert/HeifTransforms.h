#pragma once

#include "raster/Orientation.h"

#include <cstdint>
#include <optional>
#include <span>

namespace quoralis {

// How a HEIF file's primary picture is turned upright: its rotation ("irot") and mirror
// ("imir") properties, in the order the file lists them, as one orientation. Read from the
// file's "meta" box, because libheif applies these only while decoding a whole, turned copy.
//
// Gives nothing when the file cannot be read this far, or when the primary picture has a
// transformation that is not a turn or a mirror (a clean-aperture crop): the caller then lets
// libheif apply them all.
std::optional<Orientation> readHeifOrientation(std::span<const std::uint8_t> file);

// The orientation of applying `first` and then `then` to a stored picture.
Orientation composeOrientations(Orientation first, Orientation then);

} // namespace quoralis
