#pragma once

#include <QString>

#include <cstdint>

namespace quoralis {

// A file opened for reading that is known to be a regular file. A FIFO, socket, device or folder
// named like a picture is refused at once: the file is opened without blocking (a FIFO with no
// writer would otherwise hang the open for ever), and the descriptor itself is checked, so the
// check and the reading concern the same file. A name that is not valid UTF-8 is found as
// localFileName() finds it.
class RegularFile {
public:
    // Throws AppError::cannotOpenFile(path).
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    RegularFile& operator=(RegularFile&&) = delete;

    int descriptor() const { return m_descriptor; }
    std::uint64_t size() const { return m_size; }

private:
    int m_descriptor = -1;
    std::uint64_t m_size = 0;
};

} // namespace quoralis
