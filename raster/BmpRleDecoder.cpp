#include "raster/BmpRleDecoder.h"

#include "raster/BmpSource.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quoralis {

namespace {

enum Escape : std::uint8_t { EndOfLine = 0, EndOfBitmap = 1, Delta = 2 };

// The run-length data, read from the source a piece at a time and never past its bound.
class RleInput {
public:
    RleInput(const BmpSource& source, std::uint64_t from, std::uint64_t end,
             const StopRequest& stop)
        : m_source(source), m_next(from), m_end(end), m_stop(stop), m_buffer(pieceBytes)
    {
    }

    // Whether `bytes` more bytes are there, reading more if need be.
    bool has(std::size_t bytes)
    {
        if (m_length - m_at < bytes)
            refill();
        return m_length - m_at >= bytes;
    }

    // The bytes buffered from the cursor on: at least what has() last confirmed, or all that is
    // left of the data.
    std::size_t buffered() const { return m_length - m_at; }
    const std::uint8_t* here() const { return m_buffer.data() + m_at; }
    std::uint8_t next() { return m_buffer[m_at++]; }
    void skip(std::size_t bytes) { m_at += std::min(bytes, buffered()); }

private:
    // Large enough for the longest literal run (255 pixels of 3 bytes, and its padding).
    static constexpr std::size_t pieceBytes = 64 * 1024;

    void refill()
    {
        // Data that never moves the cursor up a row (deltas of nothing, say) still ends here.
        m_stop.check();
        std::memmove(m_buffer.data(), here(), buffered());
        m_length = buffered();
        m_at = 0;
        const std::uint64_t wanted =
            std::min<std::uint64_t>(pieceBytes - m_length, m_end > m_next ? m_end - m_next : 0);
        const std::uint64_t got = m_source.read(m_next, m_buffer.data() + m_length, wanted);
        m_next += got;
        m_length += std::size_t(got);
    }

    const BmpSource& m_source;
    std::uint64_t m_next; // where the next piece starts in the source
    std::uint64_t m_end;  // where the data ends, by the file or by the bound
    const StopRequest& m_stop;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_at = 0;
    std::size_t m_length = 0;
};

// Walks the data and writes pixels at a cursor that only moves forward: along a row, then up.
class RleCursor {
public:
    RleCursor(const BmpHeader& header, RleInput& input, BmpRleDecoder::Rows& rows,
              const StopRequest& stop)
        : m_header(header), m_in(input), m_rows(rows), m_stop(stop)
    {
    }

    void run()
    {
        m_line = m_rows.begin(m_header.height - 1);
        decodeData();
        // The rows the data never reached are black.
        nextRow(m_header.height - m_row);
    }

private:
    void decodeData()
    {
        while (m_row < m_header.height && m_in.has(2)) {
            const int count = m_in.next();
            if (count > 0) {
                if (!repeat(count))
                    return;
                continue;
            }
            const int code = m_in.next();
            if (code == EndOfLine) {
                nextRow(1);
                m_x = 0;
            } else if (code == EndOfBitmap) {
                return;
            } else if (code == Delta) {
                if (!m_in.has(2))
                    return;
                const int right = m_in.next();
                const int up = m_in.next();
                m_x = std::min(m_x + right, m_header.width);
                nextRow(up);
            } else if (!literal(code)) {
                return;
            }
        }
    }

    // Ends the current row and the rows skipped, and begins the one the cursor lands on.
    void nextRow(int rows)
    {
        for (int i = 0; i < rows && m_row < m_header.height; ++i) {
            m_rows.end(y());
            m_stop.check();
            ++m_row;
            if (m_row < m_header.height)
                m_line = m_rows.begin(y());
        }
    }

    int y() const { return m_header.height - 1 - m_row; }

    void put(const std::uint8_t* bgr)
    {
        if (m_line && m_x < m_header.width)
            std::memcpy(m_line + std::size_t(m_x) * 3, bgr, 3);
        m_x = std::min(m_x + 1, m_header.width);
    }

    const std::uint8_t* color(unsigned index) const { return m_header.palette[index].data(); }

    // An encoded run: one value repeated; for RLE4 two indices that alternate.
    bool repeat(int count)
    {
        if (m_header.encoding == BmpHeader::Encoding::Rle24) {
            if (!m_in.has(3))
                return false;
            std::uint8_t bgr[3];
            std::memcpy(bgr, m_in.here(), 3);
            m_in.skip(3);
            for (int i = 0; i < count && m_x < m_header.width; ++i)
                put(bgr);
            return true;
        }
        const std::uint8_t value = m_in.next(); // read with the count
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
        m_in.has(bytes + bytes % 2);
        const std::size_t available = std::min(bytes, m_in.buffered());
        const std::uint8_t* in = m_in.here();
        const int pixels = int(std::min<std::size_t>(std::size_t(count), pixelsIn(available)));
        for (int i = 0; i < pixels && m_x < m_header.width; ++i)
            put(literalPixel(in, i));
        m_in.skip(bytes + bytes % 2);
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
    RleInput& m_in;
    BmpRleDecoder::Rows& m_rows;
    const StopRequest& m_stop;
    int m_x = 0;
    int m_row = 0; // counted from the bottom, the order of the data
    std::uint8_t* m_line = nullptr;
};

} // namespace

std::uint64_t BmpRleDecoder::maxDataBytes(const BmpHeader& header)
{
    constexpr std::uint64_t perPixel = 4, perRow = 4, ending = 4;
    return perPixel * std::uint64_t(header.width) * std::uint64_t(header.height) +
           perRow * std::uint64_t(header.height) + ending;
}

void BmpRleDecoder::decode(const BmpHeader& header, const BmpSource& source, Rows& rows,
                           const StopRequest& stop)
{
    const std::uint64_t start = std::min(header.pixelOffset, source.size());
    const std::uint64_t end = std::min(source.size(), start + maxDataBytes(header));
    RleInput input(source, start, end, stop);
    RleCursor(header, input, rows, stop).run();
}

} // namespace quoralis
