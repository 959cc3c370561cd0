#pragma once

#include "raster/Orientation.h"

#include <cstdint>
#include <span>

namespace quoralis {

// The Orientation tag (0x0112) of an EXIF block's first directory: a TIFF header ("II*\0" or
// "MM\0*") and its directories, behind the "Exif\0\0" identifier of a JPEG's APP1 segment or
// not. A block without the tag, or one that is malformed or truncated, gives Normal: a bad
// tag never stops a picture from loading.
Orientation exifOrientation(std::span<const std::uint8_t> exif);

} // namespace quoralis
