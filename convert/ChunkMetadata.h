#pragma once

#include "convert/PictureMetadata.h"

#include <cstdint>

namespace quoralis {

class PictureBytes;

// What the chunks of a PNG or WebP file may hold besides their picture: profiles, EXIF, XMP and
// text take a few megabytes at most. Beyond this a file is refused with AppError::excessData().
constexpr std::uint64_t maxMetadataBytes = std::uint64_t(16) << 20;

// A PNG file's chunks, walked from the signature to IEND before Qt's reader sees the file: the
// orientation from its "eXIf" chunk and whether it has an "iCCP" chunk (Qt's reader decompresses
// the profile itself, within libpng's limits, so iccProfile stays empty).
//
// Throws AppError::excessData() for chunks that claim far more than the picture can use: picture
// data over 32 times the picture's raw size (an animation's frames) plus maxMetadataBytes, or
// other chunks over maxMetadataBytes, with compressed text counted as large as it decompresses
// (libpng decompresses every text chunk while it reads the header). A file that is not a PNG, or
// that is cut short, gives what was found before the damage; Qt's reader then calls it damaged.
struct PngMetadata {
    Orientation orientation = Orientation::Normal;
    bool hasIccProfile = false;
    std::uint64_t end = 0; // where the IEND chunk ends, or the file does
};
PngMetadata readPngMetadata(PictureBytes& file);

// A WebP file's chunks, walked to the end its RIFF header gives: the orientation from its
// "EXIF" chunk and the profile of its "ICCP" chunk. Qt's reader takes in the whole container,
// so `end` bounds what it is given.
//
// Throws AppError::excessData() for chunks that claim far more than the picture can use:
// picture data (frames, alpha) over 32 times the canvas's raw size plus maxMetadataBytes, or
// other chunks over maxMetadataBytes.
struct WebpMetadata : PictureMetadata {
    std::uint64_t end = 0; // where the RIFF container ends, or the file does
};
WebpMetadata readWebpMetadata(PictureBytes& file);

} // namespace quoralis
