#pragma once

#include "convert/PictureMetadata.h"

#include <cstdint>
#include <span>

namespace quoralis {

// The orientation (from the EXIF block of the first APP1 segment that holds one) and the ICC
// profile (the APP2 "ICC_PROFILE" chunks joined in their numbered order) of a JPEG file, read
// from its segments before the first scan. Only the given bytes, the start of the file, are
// looked at. Bad or missing EXIF gives Orientation::Normal, and a profile whose chunks are
// missing, repeated or numbered inconsistently gives none; neither is ever an error, which
// the decoder reports if the file is damaged.
PictureMetadata readJpegMetadata(std::span<const std::uint8_t> start);

// Where the picture's height is written in the frame header, the first one before the first scan,
// counted from the file's start; 0 when the given bytes hold none.
std::size_t jpegFrameHeightOffset(std::span<const std::uint8_t> start);

} // namespace quoralis
