/*
 * Serves reads at the device's own position with pread, leaving the descriptor's file offset
 * untouched, and cuts each read at the fixed end.
 */
#include "convert/BoundedFileDevice.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace quoralis {

BoundedFileDevice::BoundedFileDevice(int descriptor, std::uint64_t end)
    : m_descriptor(descriptor), m_end(end)
{
    // Unbuffered: each read goes to the file at the device's position.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 BoundedFileDevice::readData(char* data, qint64 maxSize)
{
    const std::uint64_t at = std::uint64_t(pos());
    // Past this check m_end - at cannot wrap. With end 100 and position 90, a request for 64 bytes
    // reads 10.
    if (at >= m_end)
        return 0;
    const std::size_t wanted =
        std::size_t(std::min<std::uint64_t>(std::uint64_t(maxSize), m_end - at));
    for (;;) {
        const ssize_t got = pread(m_descriptor, data, wanted, off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 ? -1 : qint64(got);
    }
}

} // namespace quoralis
