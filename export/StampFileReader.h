#pragma once

#include <QImage>
#include <QString>

namespace quoralis {

// Reads a stamp file back to print it: any JPEG picture of exactly the stamp's size, 580 × 330
// pixels, decoded whole with the program's own bounded JPEG reader.
class StampFileReader {
public:
    // Throws AppError naming the file when it cannot be opened, is no JPEG picture, or is not of
    // the stamp's size.
    static QImage read(const QString& path);
};

} // namespace quoralis
