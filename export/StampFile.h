#pragma once

#include <QString>

namespace quoralis {

class TBitmap;

// The stamp file: a baseline JPEG of the stamp marked 300 dots per inch.
class StampFile {
public:
    static constexpr int dotsPerInch = 300;

    // Replaces the file whole or not at all: the stamp is encoded and marked in memory and written
    // through a temporary file in the same folder that is renamed over the target. On any failure
    // the old file keeps its content and no temporary file is left. Throws AppError.
    static void save(const TBitmap& stamp, const QString& path);
};

} // namespace quoralis
