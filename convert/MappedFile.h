#pragma once

#include <QFile>

#include <cstdint>
#include <span>

namespace quoralis {

// A picture file's bytes, mapped read-only so that only the pages a reader touches are read
// from disk: the headers and metadata of a large picture cost next to nothing.
class MappedFile {
public:
    // Throws AppError::cannotOpenFile() when the file cannot be opened or mapped.
    explicit MappedFile(const QString& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    // The first `count` bytes, or all of them in a shorter file.
    std::span<const std::uint8_t> head(std::size_t count) const;

private:
    QFile m_file;
    std::span<const std::uint8_t> m_bytes;
};

} // namespace quoralis
