#pragma once

#include "raster/AppError.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>

namespace quoralis {

// Writes a 24-bit BMP file band by band as rows are decoded, so that the whole picture is never
// held in memory: the file is sized and given its header first, and each band goes straight to
// its place in the bottom-up row order. Rows never written read as zero, black.
class BmpBandWriter {
public:
    // The error to raise when a write fails, from its error number.
    using Failure = std::function<AppError(int error)>;

    // Sizes the open, empty file and writes the header; throws failure(errno) when it cannot.
    BmpBandWriter(int descriptor, int width, int height, Failure failure);

    qsizetype rowStride() const { return m_stride; }
    qint64 fileBytes() const;

    // Writes rows firstRow .. firstRow + count - 1 of the picture (counted from its top), given
    // as count rows of rowStride() bytes in file order: the lowest row first.
    void writeBand(int firstRow, int count, const std::uint8_t* bottomRowFirst);

private:
    void writeAt(qint64 offset, const std::uint8_t* bytes, qint64 size);

    int m_descriptor;
    int m_height;
    qsizetype m_stride;
    Failure m_failure;
};

} // namespace quoralis
