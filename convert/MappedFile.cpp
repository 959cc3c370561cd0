#include "convert/MappedFile.h"

#include "raster/AppError.h"

#include <algorithm>
#include <sys/mman.h>

namespace quoralis {

MappedFile::MappedFile(const QString& path)
{
    const RegularFile file(path);
    map(file, path, std::numeric_limits<std::size_t>::max());
}

MappedFile::MappedFile(const RegularFile& file, const QString& path, std::size_t limit)
{
    map(file, path, limit);
}

void MappedFile::map(const RegularFile& file, const QString& path, std::size_t limit)
{
    const std::size_t size =
        std::min<std::uint64_t>(file.size(), std::min<std::uint64_t>(limit, SIZE_MAX));
    if (size == 0)
        return; // nothing to map; the readers see an empty file
    // The mapping outlives the descriptor, which the file's owner may close at any time.
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.descriptor(), 0);
    if (data == MAP_FAILED)
        throw AppError::cannotOpenFile(path);
    m_bytes = {static_cast<const std::uint8_t*>(data), size};
}

MappedFile::~MappedFile()
{
    if (!m_bytes.empty())
        ::munmap(const_cast<std::uint8_t*>(m_bytes.data()), m_bytes.size());
}

std::span<const std::uint8_t> MappedFile::head(std::size_t count) const
{
    return m_bytes.first(std::min(count, m_bytes.size()));
}

} // namespace quoralis
