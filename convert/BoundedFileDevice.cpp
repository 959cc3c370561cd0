#include "convert/BoundedFileDevice.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace quoralis {

BoundedFileDevice::BoundedFileDevice(int descriptor, std::uint64_t end)
    : m_descriptor(descriptor), m_end(end)
{
    // Unbuffered for Qt: each read is asked at the device's position, and the window is its own.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 BoundedFileDevice::readData(char* data, qint64 maxSize)
{
    constexpr std::size_t windowBytes = std::size_t(64) << 10;
    std::uint64_t at = std::uint64_t(pos());
    if (at >= m_end)
        return 0;
    const std::size_t wanted =
        std::size_t(std::min<std::uint64_t>(std::uint64_t(maxSize), m_end - at));
    // All that is asked, as pread gives it, unless the file ends first: Qt asks again at the
    // same position until a read has returned. Large reads go straight to the caller, small
    // ones through the window.
    std::size_t done = 0;
    while (done < wanted) {
        if (at >= m_windowStart && at - m_windowStart < m_window.size()) {
            const std::size_t from = std::size_t(at - m_windowStart);
            const std::size_t count = std::min(wanted - done, m_window.size() - from);
            std::memcpy(data + done, m_window.data() + from, count);
            done += count;
            at += count;
            continue;
        }
        if (wanted - done >= windowBytes) {
            const qint64 got = readFile(data + done, wanted - done, at);
            return got < 0 ? (done > 0 ? qint64(done) : -1) : qint64(done) + got;
        }
        m_window.resize(std::size_t(std::min<std::uint64_t>(windowBytes, m_end - at)));
        const qint64 got = readFile(m_window.data(), m_window.size(), at);
        m_window.resize(got < 0 ? 0 : std::size_t(got));
        m_windowStart = at;
        if (got <= 0)
            return done > 0 ? qint64(done) : got;
    }
    return qint64(done);
}

qint64 BoundedFileDevice::readFile(char* data, std::size_t count, std::uint64_t at) const
{
    for (;;) {
        const ssize_t got = pread(m_descriptor, data, count, off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 ? -1 : qint64(got);
    }
}

} // namespace quoralis
