#include "convert/MappedFile.h"

#include "raster/AppError.h"

#include <QFileInfo>

#include <algorithm>

namespace quoralis {

MappedFile::MappedFile(const QString& path) : m_file(path)
{
    if (QFileInfo(path).isDir() || !m_file.open(QIODevice::ReadOnly))
        throw AppError::cannotOpenFile(path);
    if (m_file.size() == 0)
        return; // nothing to map; the readers see an empty file
    const uchar* data = m_file.map(0, m_file.size());
    if (!data)
        throw AppError::cannotOpenFile(path);
    m_bytes = {data, std::size_t(m_file.size())};
}

MappedFile::~MappedFile() = default; // closing the file unmaps it

std::span<const std::uint8_t> MappedFile::head(std::size_t count) const
{
    return m_bytes.first(std::min(count, m_bytes.size()));
}

} // namespace quoralis
