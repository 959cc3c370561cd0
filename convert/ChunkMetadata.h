#pragma once

#include "convert/PictureMetadata.h"

#include <cstdint>
#include <span>

namespace quoralis {

// The orientation from a PNG file's "eXIf" chunk, and whether it has an "iCCP" chunk (Qt's
// reader decompresses the profile itself, within libpng's limits, so iccProfile stays empty).
// A file that is not a PNG, or whose chunks end early, gives what was found before the damage.
struct PngMetadata {
    Orientation orientation = Orientation::Normal;
    bool hasIccProfile = false;
};
PngMetadata readPngMetadata(std::span<const std::uint8_t> file);

// The orientation from a WebP file's "EXIF" chunk and the profile of its "ICCP" chunk.
PictureMetadata readWebpMetadata(std::span<const std::uint8_t> file);

} // namespace quoralis
