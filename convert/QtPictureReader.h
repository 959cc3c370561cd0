#pragma once

#include "convert/FittedPicture.h"

#include <QString>

namespace quoralis {

// Reads a PNG, WebP or TIFF picture through Qt's image readers and fits it to the stamp: upright
// by its EXIF orientation, in sRGB by its embedded colour profile, 16-bit channels reduced to 8,
// transparent parts over white; of an animation or a multi-page file, the first picture.
class QtPictureReader {
public:
    enum class Format { Png, Webp, Tiff };

    // Throws AppError: "Cannot open file %s", the picture size limit (checked on the header,
    // before any pixel memory is taken), or the message for a file that is damaged or not of
    // the format its name says.
    static FittedPicture fit(const QString& path, Format format);
};

} // namespace quoralis
