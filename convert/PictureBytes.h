#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quoralis {

// The bytes of a picture file for the program's own readers of its containers (PNG chunks,
// RIFF chunks, TIFF directories, HEIF boxes): read from an open file with pread into a buffer
// this object owns, a window at a time, or held in memory (the fuzzers' input). A file cut short
// or rewritten while it is read gives fewer bytes than asked, never a signal.
class PictureBytes {
public:
    static PictureBytes fromMemory(std::span<const std::uint8_t> bytes);
    // The descriptor stays owned by the caller and must outlive this object.
    static PictureBytes fromFile(int descriptor, std::uint64_t size);

    // The file's size when it was opened.
    std::uint64_t size() const { return m_size; }

    // Up to `count` bytes from `offset`, fewer where the file ends (or a read fails). The view
    // lasts until the next call. A read from a file takes at least a window of 64 KiB, so that
    // walking small chunks one after another costs few system calls.
    std::span<const std::uint8_t> view(std::uint64_t offset, std::size_t count);

    // Up to `count` bytes from `offset` in a buffer of their own, read straight from the file.
    std::vector<std::uint8_t> copy(std::uint64_t offset, std::size_t count) const;

private:
    // Reads into `into` from `offset`; returns how many bytes were read.
    std::size_t readFile(std::uint64_t offset, std::span<std::uint8_t> into) const;

    PictureBytes(std::span<const std::uint8_t> bytes, int descriptor, std::uint64_t size)
        : m_bytes(bytes), m_descriptor(descriptor), m_size(size)
    {
    }

    std::span<const std::uint8_t> m_bytes;
    int m_descriptor = -1;
    std::uint64_t m_size = 0;
    std::vector<std::uint8_t> m_window;
    std::uint64_t m_windowOffset = 0;
};

} // namespace quoralis
