#pragma once

#include <cstdint>
#include <span>
#include <sys/uio.h>

namespace quoralis {

// The bytes of a BMP file, held in memory or read from an open file descriptor as needed, so
// that big uncompressed pictures go from the file straight into the surface.
class BmpSource {
public:
    static BmpSource fromBytes(std::span<const std::uint8_t> bytes);
    // The descriptor stays owned by the caller and must outlive the source.
    static BmpSource fromFile(int descriptor, std::uint64_t size);

    std::uint64_t size() const { return m_size; }

    // Fills the pieces in order with the bytes from `offset` on; returns how many bytes were
    // filled, fewer only where the data ends. Throws AppError::bitmapNotValid() on a read error.
    std::uint64_t read(std::uint64_t offset, std::span<const iovec> pieces) const;

    // Reads up to `length` bytes from `offset` into one buffer.
    std::uint64_t read(std::uint64_t offset, std::uint8_t* buffer, std::uint64_t length) const;

private:
    BmpSource(std::span<const std::uint8_t> bytes, int descriptor, std::uint64_t size)
        : m_bytes(bytes), m_descriptor(descriptor), m_size(size)
    {
    }

    std::uint64_t readFile(std::uint64_t offset, std::span<const iovec> pieces) const;

    std::span<const std::uint8_t> m_bytes;
    int m_descriptor = -1;
    std::uint64_t m_size = 0;
};

} // namespace quoralis
