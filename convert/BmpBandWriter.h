#pragma once

#include <QtGlobal>

#include <cstdint>

class QFileDevice;

namespace quoralis {

// Writes a 24-bit BMP file band by band as rows are decoded, so that the whole picture is never
// held in memory: the file is sized and given its header first, and each band goes straight to
// its place in the bottom-up row order.
class BmpBandWriter {
public:
    // Sizes the open, empty file and writes the header. Throws AppError::cannotCreateFile().
    BmpBandWriter(QFileDevice& file, int width, int height);

    qsizetype rowStride() const { return m_stride; }

    // Writes rows firstRow .. firstRow + count - 1 of the picture (counted from its top), given
    // as count rows of rowStride() bytes in file order: the lowest row first.
    void writeBand(int firstRow, int count, const std::uint8_t* bottomRowFirst);

private:
    void writeAt(qint64 offset, const std::uint8_t* bytes, qint64 size);

    QFileDevice& m_file;
    int m_height;
    qsizetype m_stride;
};

} // namespace quoralis
