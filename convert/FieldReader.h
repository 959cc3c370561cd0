#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quoralis {

// Big-endian fields one after another. A read past the end gives 0 and marks the reader failed,
// so that a loop over a count the bytes cannot hold ends with the bytes.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::uint64_t read(int count)
    {
        if (m_bytes.size() - m_at < std::size_t(count)) {
            m_at = m_bytes.size();
            m_failed = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | m_bytes[m_at++];
        return value;
    }
    bool failed() const { return m_failed; }
    std::span<const std::uint8_t> rest() const { return m_bytes.subspan(m_at); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
};

} // namespace quoralis
