#pragma once

namespace quoralis {

class PictureBytes;

// The first directory of a TIFF file (classic or BigTIFF), checked before Qt's reader sees the
// file: libtiff takes in the values of every tag of the directory, and then the strips or tiles
// of the first picture, whatever sizes they claim.
//
// Throws AppError::excessData() when the tags' values take more than maxMetadataBytes, or the
// strips or tiles more than twice the picture's raw size plus maxMetadataBytes. A file that is
// not a TIFF, or that is cut short, is left to Qt's reader, which calls it damaged.
void checkTiffDirectory(PictureBytes& file);

} // namespace quoralis
