#pragma once

#include <cstdint>
#include <vector>

namespace quoralis {

// Bits of a codec's header (an HEVC parameter set, an AV1 sequence header), most significant
// first; reads past the end give zeros and mark the reader failed.
class BitReader {
public:
    explicit BitReader(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    std::uint32_t bits(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (m_at >= m_bytes.size() * 8) {
                m_failed = true;
                return 0;
            }
            value = value << 1 | ((m_bytes[m_at / 8] >> (7 - m_at % 8)) & 1);
            ++m_at;
        }
        return value;
    }
    void skip(int count)
    {
        for (; count > 30; count -= 30)
            bits(30);
        bits(count);
    }
    // An unsigned Exp-Golomb code (HEVC's ue(v), AV1's uvlc()).
    std::uint64_t code()
    {
        int zeros = 0;
        while (!m_failed && bits(1) == 0)
            if (++zeros > 31) {
                m_failed = true;
                return 0;
            }
        return (std::uint64_t(1) << zeros) - 1 + bits(zeros);
    }
    bool failed() const { return m_failed; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
};

} // namespace quoralis
