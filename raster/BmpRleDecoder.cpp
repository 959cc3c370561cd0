#include "raster/BmpRleDecoder.h"

#include <algorithm>
#include <cstring>

namespace quoralis {

namespace {

enum Escape : std::uint8_t { EndOfLine = 0, EndOfBitmap = 1, Delta = 2 };

// Walks the data and writes pixels at a cursor that only moves forward: along a row, then up.
class RleCursor {
public:
    RleCursor(const BmpHeader& header, std::span<const std::uint8_t> data, QImage& image)
        : m_header(header), m_data(data), m_image(image)
    {
    }

    void run()
    {
        while (m_row < m_header.height && has(2)) {
            const int count = m_data[m_at++];
            if (count > 0) {
                if (!repeat(count))
                    return;
                continue;
            }
            const int code = m_data[m_at++];
            if (code == EndOfLine) {
                nextRow(1);
                m_x = 0;
            } else if (code == EndOfBitmap) {
                return;
            } else if (code == Delta) {
                if (!has(2))
                    return;
                m_x = std::min(m_x + m_data[m_at], m_header.width);
                nextRow(m_data[m_at + 1]);
                m_at += 2;
            } else if (!literal(code)) {
                return;
            }
        }
    }

private:
    bool has(std::size_t bytes) const { return m_data.size() - m_at >= bytes; }

    void nextRow(int rows)
    {
        m_row += rows;
        if (m_row < m_header.height)
            m_line = m_image.scanLine(m_header.height - 1 - m_row);
    }

    void put(const std::uint8_t* bgr)
    {
        if (m_x < m_header.width)
            std::memcpy(m_line + std::size_t(m_x) * 3, bgr, 3);
        m_x = std::min(m_x + 1, m_header.width);
    }

    const std::uint8_t* color(unsigned index) const { return m_header.palette[index].data(); }

    // An encoded run: one value repeated; for RLE4 two indices that alternate.
    bool repeat(int count)
    {
        if (m_header.encoding == BmpHeader::Encoding::Rle24) {
            if (!has(3))
                return false;
            const std::uint8_t* bgr = m_data.data() + m_at;
            m_at += 3;
            for (int i = 0; i < count && m_x < m_header.width; ++i)
                put(bgr);
            return true;
        }
        const std::uint8_t value = m_data[m_at++];
        if (m_header.encoding == BmpHeader::Encoding::Rle8) {
            for (int i = 0; i < count && m_x < m_header.width; ++i)
                put(color(value));
        } else {
            for (int i = 0; i < count && m_x < m_header.width; ++i)
                put(color(i % 2 == 0 ? value >> 4 : value & 0x0F));
        }
        return true;
    }

    // An absolute run of `count` pixels, padded to a whole 16-bit word.
    bool literal(int count)
    {
        const std::size_t bytes = literalBytes(count);
        const std::size_t available = std::min(bytes, m_data.size() - m_at);
        const std::uint8_t* in = m_data.data() + m_at;
        const int pixels = int(std::min<std::size_t>(std::size_t(count), pixelsIn(available)));
        for (int i = 0; i < pixels && m_x < m_header.width; ++i)
            put(literalPixel(in, i));
        m_at += std::min(bytes + bytes % 2, m_data.size() - m_at);
        return available == bytes;
    }

    std::size_t literalBytes(int count) const
    {
        switch (m_header.encoding) {
        case BmpHeader::Encoding::Rle4:
            return std::size_t(count + 1) / 2;
        case BmpHeader::Encoding::Rle24:
            return std::size_t(count) * 3;
        default:
            return std::size_t(count);
        }
    }

    std::size_t pixelsIn(std::size_t bytes) const
    {
        switch (m_header.encoding) {
        case BmpHeader::Encoding::Rle4:
            return bytes * 2;
        case BmpHeader::Encoding::Rle24:
            return bytes / 3;
        default:
            return bytes;
        }
    }

    const std::uint8_t* literalPixel(const std::uint8_t* in, int i) const
    {
        switch (m_header.encoding) {
        case BmpHeader::Encoding::Rle4:
            return color(i % 2 == 0 ? in[i / 2] >> 4 : in[i / 2] & 0x0F);
        case BmpHeader::Encoding::Rle24:
            return in + std::size_t(i) * 3;
        default:
            return color(in[i]);
        }
    }

    const BmpHeader& m_header;
    std::span<const std::uint8_t> m_data;
    QImage& m_image;
    std::size_t m_at = 0;
    int m_x = 0;
    int m_row = 0;
    std::uint8_t* m_line = m_image.scanLine(m_header.height - 1);
};

} // namespace

void BmpRleDecoder::decode(const BmpHeader& header, std::span<const std::uint8_t> data,
                           QImage& image)
{
    RleCursor(header, data, image).run();
}

} // namespace quoralis
