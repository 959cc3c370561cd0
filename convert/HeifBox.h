#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quoralis {

// An ISO base media box: its type and what follows its header (and, in a full box, its version
// and flags).
struct HeifBox {
    std::uint32_t type = 0;
    std::span<const std::uint8_t> payload;

    // A box type from its four letters.
    static constexpr std::uint32_t fourcc(const char (&code)[5])
    {
        return std::uint32_t(std::uint8_t(code[0])) << 24 |
               std::uint32_t(std::uint8_t(code[1])) << 16 |
               std::uint32_t(std::uint8_t(code[2])) << 8 | std::uint32_t(std::uint8_t(code[3]));
    }

    // The boxes one after another in the bytes; stops at the first whose size does not fit.
    static std::vector<HeifBox> boxesIn(std::span<const std::uint8_t> bytes);
    // The first box of that type, or nullptr.
    static const HeifBox* find(const std::vector<HeifBox>& boxes, std::uint32_t type);
};

} // namespace quoralis
