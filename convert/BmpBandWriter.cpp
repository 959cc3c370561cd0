/*
 * Sizes the file and writes its header on construction, then turns each band's picture rows into a
 * file offset and writes it there.
 */
#include "convert/BmpBandWriter.h"

#include "raster/BmpEncoder.h"

#include <cerrno>
#include <unistd.h>

namespace quoralis {

BmpBandWriter::BmpBandWriter(int descriptor, int width, int height, Failure failure)
    : m_descriptor(descriptor), m_height(height), m_stride(BmpEncoder::rowStride24(width)),
      m_failure(std::move(failure))
{
    const auto header = BmpEncoder::header24(width, height);
    // Extending a file this way fills it with zeros. The height and stride are already set, as
    // fileBytes() needs them.
    if (ftruncate(m_descriptor, off_t(fileBytes())) != 0)
        throw m_failure(errno);
    writeAt(0, header.data(), qint64(header.size()));
}

qint64 BmpBandWriter::fileBytes() const
{
    return BmpEncoder::headerBytes + qint64(m_stride) * m_height;
}

void BmpBandWriter::writeBand(int firstRow, int count, const std::uint8_t* bottomRowFirst)
{
    // With height 10, rows 0 to 3 from the top give 10 - 0 - 4 = 6: they fill file rows 6 to 9.
    const int lowestFileRow = m_height - firstRow - count;
    writeAt(BmpEncoder::headerBytes + qint64(lowestFileRow) * m_stride, bottomRowFirst,
            qint64(count) * m_stride);
}

// Positioned writes leave the file's own position alone, and the bands may come in any order.
void BmpBandWriter::writeAt(qint64 offset, const std::uint8_t* bytes, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(m_descriptor, bytes, size_t(size), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no error number, so it is reported as a full disk rather than
        // retried forever.
        if (written <= 0)
            throw m_failure(written < 0 ? errno : ENOSPC);
        bytes += written;
        offset += written;
        size -= written;
    }
}

} // namespace quoralis
