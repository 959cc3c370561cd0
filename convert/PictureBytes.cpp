/*
 * Hands out byte ranges of a picture held in memory or in an open file, a negative descriptor
 * marking memory. Requests are first cut to the size given at construction. For files, view()
 * reuses one buffered window where it can, while copy() reads into its own buffer and leaves the
 * window as it was.
 */
#include "convert/PictureBytes.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace quoralis {

namespace {

constexpr std::size_t windowBytes = std::size_t(64) << 10;

} // namespace

PictureBytes PictureBytes::fromMemory(std::span<const std::uint8_t> bytes)
{
    return PictureBytes(bytes, -1, bytes.size());
}

PictureBytes PictureBytes::fromFile(int descriptor, std::uint64_t size)
{
    return PictureBytes({}, descriptor, size);
}

std::span<const std::uint8_t> PictureBytes::view(std::uint64_t offset, std::size_t count)
{
    if (offset >= m_size)
        return {};
    count = std::size_t(std::min<std::uint64_t>(count, m_size - offset));
    if (m_descriptor < 0)
        return m_bytes.subspan(std::size_t(offset), count);

    // The first test keeps the unsigned subtraction from wrapping. With a window of 65536 bytes at
    // 0, a request for 10 bytes at 65530 ends at 65540, so a new window is read from 65530.
    const bool inWindow =
        offset >= m_windowOffset && offset - m_windowOffset + count <= m_window.size();
    if (!inWindow) {
        const std::size_t wanted =
            std::size_t(std::min<std::uint64_t>(std::max(count, windowBytes), m_size - offset));
        m_window.resize(wanted);
        m_windowOffset = offset;
        const std::size_t filled = readFile(offset, m_window);
        // After a short read the window keeps only the bytes that arrived, so stale or zero bytes
        // are never handed out.
        m_window.resize(filled);
    }
    const std::size_t start = std::size_t(offset - m_windowOffset);
    return std::span<const std::uint8_t>(m_window).subspan(
        start, std::min(count, m_window.size() - start));
}

std::vector<std::uint8_t> PictureBytes::copy(std::uint64_t offset, std::size_t count) const
{
    if (offset >= m_size)
        return {};
    std::vector<std::uint8_t> bytes(std::size_t(std::min<std::uint64_t>(count, m_size - offset)));
    if (m_descriptor < 0) {
        std::copy_n(m_bytes.begin() + std::ptrdiff_t(offset), bytes.size(), bytes.begin());
        return bytes;
    }
    bytes.resize(readFile(offset, bytes));
    return bytes;
}

std::size_t PictureBytes::readFile(std::uint64_t offset, std::span<std::uint8_t> into) const
{
    std::size_t filled = 0;
    // pread may return less than asked, so reading goes on from where it stopped, and an
    // interrupted call is repeated.
    while (filled < into.size()) {
        const ssize_t got =
            pread(m_descriptor, into.data() + filled, into.size() - filled, off_t(offset + filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // the end of a file cut short, or a failing disk: the bytes end here
        filled += std::size_t(got);
    }
    return filled;
}

} // namespace quoralis
