#pragma once

#include <QString>

namespace quoralis {

class TBitmap;

// The stamp file, marked 300 dots per inch. Its name decides its type: a name ending in ".png"
// gets a PNG, ".tif" or ".tiff" a TIFF (both lossless, the same pixels the JPEG encoder is
// given), any other name a baseline JPEG.
class StampFile {
public:
    static constexpr int dotsPerInch = 300;

    enum class Type { Jpeg, Png, Tiff };
    static Type typeFor(const QString& path);

    // Replaces the file whole or not at all: the stamp is encoded and marked in memory and written
    // through a temporary file in the same folder that is renamed over the target. On any failure
    // the old file keeps its content and no temporary file is left. Throws AppError.
    static void save(const TBitmap& stamp, const QString& path);
};

} // namespace quoralis
