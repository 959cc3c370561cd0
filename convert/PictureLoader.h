#pragma once

#include "convert/FittedPicture.h"
#include "raster/TBitmap.h"

#include <QString>

#include <functional>

namespace quoralis {

// Reads the picture a user chose; its extension (any case) picks the reader. A name ending in
// ".jpg" or ".jpeg" is decoded to a private temporary BMP file, which is read and removed;
// ".bmp" is read as a BMP; ".heic", ".heif" and ".avif" through libheif; ".png", ".webp",
// ".tif" and ".tiff" through Qt's readers. Any other name is refused.
class PictureLoader {
public:
    // The picture as stored in a JPEG or BMP file, without its orientation or colour profile.
    // Throws AppError with the message for the user.
    static TBitmap load(const QString& path);

    // The picture fitted to the stamp, upright and in sRGB. letEventsRun is called after each
    // fitted picture is sized and after each is filled (JPEG and BMP files), so that the window
    // stays responsive. Throws AppError with the message for the user.
    static FittedPicture fit(const QString& path, const std::function<void()>& letEventsRun);

    // Whether the file's name has an extension that one of the readers takes.
    static bool reads(const QString& path);

    // The extension from the last "." of the file name, dot included, or empty.
    static QString extensionOf(const QString& path);
};

} // namespace quoralis
