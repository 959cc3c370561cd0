/*
 * Serves byte ranges of a picture from a span in memory or from a file descriptor, behind one call
 * that fills several pieces in order. The descriptor's sign picks the road: -1 marks a memory
 * source, zero or more goes to readFile. No position is kept between reads, since each read names
 * its own offset.
 */
#include "raster/BmpSource.h"

#include "raster/AppError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace quoralis {

BmpSource BmpSource::fromBytes(std::span<const std::uint8_t> bytes)
{
    return BmpSource(bytes, -1, bytes.size());
}

BmpSource BmpSource::fromFile(int descriptor, std::uint64_t size)
{
    return BmpSource({}, descriptor, size);
}

std::uint64_t BmpSource::read(std::uint64_t offset, std::uint8_t* buffer,
                              std::uint64_t length) const
{
    const iovec piece{buffer, std::size_t(length)};
    return read(offset, std::span<const iovec>(&piece, 1));
}

std::uint64_t BmpSource::read(std::uint64_t offset, std::span<const iovec> pieces) const
{
    if (m_descriptor >= 0)
        return readFile(offset, pieces);
    std::uint64_t filled = 0;
    for (const iovec& piece : pieces) {
        // Testing first keeps m_size - offset from wrapping round once the offset has reached the
        // end.
        if (offset >= m_size)
            break;
        // With 100 bytes, offset 90 and two pieces of 8, the first gets 8 and the second 2.
        const std::size_t length =
            std::size_t(std::min<std::uint64_t>(piece.iov_len, m_size - offset));
        std::memcpy(piece.iov_base, m_bytes.data() + offset, length);
        offset += length;
        filled += length;
    }
    return filled;
}

std::uint64_t BmpSource::readFile(std::uint64_t offset, std::span<const iovec> pieces) const
{
    // preadv takes at most IOV_MAX pieces and may stop early; go on where it stopped.
    std::vector<iovec> rest(pieces.begin(), pieces.end());
    std::size_t first = 0;
    std::uint64_t filled = 0;
    while (first < rest.size()) {
        const int count = int(std::min<std::size_t>(rest.size() - first, IOV_MAX));
        const ssize_t got = preadv(m_descriptor, &rest[first], count, off_t(offset));
        // A signal came before anything was read, so nothing has advanced and the same call is
        // repeated.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw AppError::bitmapNotValid();
        if (got == 0)
            break;
        offset += std::uint64_t(got);
        filled += std::uint64_t(got);
        // If 7 bytes arrive for pieces of 4 and 6, the first is used up and the second moves on by
        // 3 with 3 left.
        for (std::size_t left = std::size_t(got); left > 0;) {
            const std::size_t take = std::min(left, rest[first].iov_len);
            rest[first].iov_base = static_cast<std::uint8_t*>(rest[first].iov_base) + take;
            rest[first].iov_len -= take;
            left -= take;
            if (rest[first].iov_len == 0)
                ++first;
        }
        // Empty pieces are passed over, so that trailing ones end the loop without another call.
        while (first < rest.size() && rest[first].iov_len == 0)
            ++first;
    }
    return filled;
}

} // namespace quoralis
