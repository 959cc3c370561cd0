#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <cstring>

namespace quoralis {

// How the program carries its artwork: the pixels as they are shown, so that nothing is decoded
// at start-up (decoding PNG pictures took most of it). A 16-byte header ("QART", then width,
// height and QImage format as little-endian 32-bit words) and the rows, top first, each width ×
// bytes per pixel long padded to a multiple of 4 bytes, as an image's rows are laid out. Opaque
// pictures are kept in the surfaces' blue-green-red format, the rest as 32-bit ARGB.
struct ArtworkPixels {
    static constexpr std::size_t headerBytes = 16;

    static qsizetype paddedRow(int width, int bytesPerPixel)
    {
        return (qsizetype(width) * bytesPerPixel + 3) / 4 * 4;
    }

    static QByteArray encode(const QImage& picture)
    {
        const QImage image = picture.convertToFormat(
            picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_BGR888);
        const qsizetype rowBytes = paddedRow(image.width(), image.depth() / 8);
        QByteArray bytes(qsizetype(headerBytes) + rowBytes * image.height(), '\0');
        char* out = bytes.data();
        std::memcpy(out, "QART", 4);
        qToLittleEndian<quint32>(quint32(image.width()), out + 4);
        qToLittleEndian<quint32>(quint32(image.height()), out + 8);
        qToLittleEndian<quint32>(quint32(image.format()), out + 12);
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(out + headerBytes + rowBytes * y, image.constScanLine(y),
                        std::size_t(image.width()) * std::size_t(image.depth() / 8));
        return bytes;
    }

    // The picture, sharing the bytes' memory; a null image when they are not such a picture.
    static QImage decode(const QByteArray& bytes)
    {
        if (std::size_t(bytes.size()) < headerBytes || !bytes.startsWith("QART"))
            return {};
        const char* in = bytes.constData();
        const int width = int(qFromLittleEndian<quint32>(in + 4));
        const int height = int(qFromLittleEndian<quint32>(in + 8));
        const auto format = QImage::Format(qFromLittleEndian<quint32>(in + 12));
        if (format != QImage::Format_ARGB32 && format != QImage::Format_BGR888)
            return {};
        const qsizetype rowBytes = paddedRow(width, format == QImage::Format_ARGB32 ? 4 : 3);
        if (width <= 0 || height <= 0 || bytes.size() != qsizetype(headerBytes) + rowBytes * height)
            return {};
        auto* kept = new QByteArray(bytes);
        // The header keeps the pixels as aligned as the array's own memory.
        return QImage(
            reinterpret_cast<const uchar*>(kept->constData() + headerBytes), width, height,
            rowBytes, format, [](void* array) { delete static_cast<QByteArray*>(array); }, kept);
    }
};

} // namespace quoralis
