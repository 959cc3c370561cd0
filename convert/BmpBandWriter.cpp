#include "convert/BmpBandWriter.h"

#include "raster/AppError.h"
#include "raster/BmpEncoder.h"

#include <QFileDevice>

#include <cerrno>
#include <unistd.h>

namespace quoralis {

BmpBandWriter::BmpBandWriter(QFileDevice& file, int width, int height)
    : m_file(file), m_height(height), m_stride(BmpEncoder::rowStride24(width))
{
    const auto header = BmpEncoder::header24(width, height);
    m_file.flush();
    if (m_file.handle() < 0 || !m_file.resize(BmpEncoder::headerBytes + qint64(m_stride) * height))
        throw AppError::cannotCreateFile(m_file.fileName());
    writeAt(0, header.data(), qint64(header.size()));
}

void BmpBandWriter::writeBand(int firstRow, int count, const std::uint8_t* bottomRowFirst)
{
    const int lowestFileRow = m_height - firstRow - count;
    writeAt(BmpEncoder::headerBytes + qint64(lowestFileRow) * m_stride, bottomRowFirst,
            qint64(count) * m_stride);
}

// Positioned writes leave the file's own position alone, and the bands may come in any order.
void BmpBandWriter::writeAt(qint64 offset, const std::uint8_t* bytes, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(m_file.handle(), bytes, size_t(size), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw AppError::cannotCreateFile(m_file.fileName());
        bytes += written;
        offset += written;
        size -= written;
    }
}

} // namespace quoralis
