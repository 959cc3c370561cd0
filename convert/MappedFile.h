#pragma once

#include "raster/RegularFile.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <span>

namespace quoralis {

// A picture file's bytes, mapped read-only so that only the pages a reader touches are read
// from disk: the headers and metadata of a large picture cost next to nothing.
class MappedFile {
public:
    // Opens the file, which must be a regular file, and maps it whole. Throws
    // AppError::cannotOpenFile() when it cannot be opened or mapped.
    explicit MappedFile(const QString& path);
    // Maps at most the first `limit` bytes of a file already open.
    MappedFile(const RegularFile& file, const QString& path,
               std::size_t limit = std::numeric_limits<std::size_t>::max());
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    // The first `count` bytes, or all of them in a shorter file.
    std::span<const std::uint8_t> head(std::size_t count) const;

private:
    void map(const RegularFile& file, const QString& path, std::size_t limit);

    std::span<const std::uint8_t> m_bytes;
};

} // namespace quoralis
