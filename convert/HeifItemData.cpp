/*
 * Presents scattered extents as one continuous run of bytes. Each read moves a cursor to the
 * extent holding the offset, then gathers pieces from there into a buffer that the next read
 * reuses.
 */
#include "convert/HeifItemData.h"

#include "convert/PictureBytes.h"

#include <algorithm>
#include <climits>

namespace quoralis {

HeifItemData::HeifItemData(PictureBytes& file, std::span<const std::uint8_t> idat,
                           const std::vector<Extent>& extents)
    : m_file(file), m_idat(idat), m_extents(extents)
{
    // The sum stops at UINT64_MAX instead of wrapping to a small size.
    for (const Extent& extent : extents)
        m_size += std::min(extent.length, UINT64_MAX - m_size);
}

std::span<const std::uint8_t> HeifItemData::read(std::uint64_t offset, std::size_t count)
{
    // With extents of 10 and 20 bytes, offset 12 moves the cursor to the second, leaving m_start
    // at 10 and from at 2. An offset before m_start would wrap in the unsigned subtraction, so the
    // cursor cannot go back.
    while (m_index < m_extents.size() && offset - m_start >= m_extents[m_index].length)
        m_start += m_extents[m_index++].length;
    m_bytes.clear();
    std::uint64_t from = offset - m_start;
    for (std::size_t i = m_index; i < m_extents.size() && m_bytes.size() < count; ++i, from = 0) {
        const std::size_t wanted = std::size_t(
            std::min<std::uint64_t>(count - m_bytes.size(), m_extents[i].length - from));
        const std::span<const std::uint8_t> part = extentBytes(m_extents[i], from, wanted);
        m_bytes.insert(m_bytes.end(), part.begin(), part.end());
        // Going on would join later extents directly to a short one and shift their bytes.
        if (part.size() < wanted)
            break; // the file or the box ends here
    }
    return m_bytes;
}

std::span<const std::uint8_t> HeifItemData::extentBytes(const Extent& extent, std::uint64_t from,
                                                        std::size_t count)
{
    if (!extent.inMeta)
        return extent.offset > UINT64_MAX - from ? std::span<const std::uint8_t>()
                                                 : m_file.view(extent.offset + from, count);
    // Checked by subtraction, so the sum below cannot overflow.
    if (extent.offset > m_idat.size() || from > m_idat.size() - extent.offset)
        return {};
    const std::span<const std::uint8_t> rest = m_idat.subspan(std::size_t(extent.offset + from));
    return rest.first(std::min(count, rest.size()));
}

} // namespace quoralis
