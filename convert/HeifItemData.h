#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace quoralis {

class PictureBytes;

// The data of a HEIF item as libheif puts it together: its extents one after another, each in
// the file or in the "meta" box's "idat" box, read forwards.
class HeifItemData {
public:
    struct Extent {
        std::uint64_t offset, length;
        bool inMeta; // in the "idat" box rather than the file
    };

    // The file, the "idat" box and the extents must outlive the object.
    HeifItemData(PictureBytes& file, std::span<const std::uint8_t> idat,
                 const std::vector<Extent>& extents);

    // What the extents claim, which may be more than the file holds.
    std::uint64_t size() const { return m_size; }

    // Up to `count` bytes from `offset`, fewer where the data end, at offsets that only grow from
    // one call to the next. The view lasts until the next call.
    std::span<const std::uint8_t> read(std::uint64_t offset, std::size_t count);

private:
    std::span<const std::uint8_t> extentBytes(const Extent& extent, std::uint64_t from,
                                              std::size_t count);

    PictureBytes& m_file;
    std::span<const std::uint8_t> m_idat;
    const std::vector<Extent>& m_extents;
    std::uint64_t m_size = 0;
    std::size_t m_index = 0;   // the extent where the last read began
    std::uint64_t m_start = 0; // where that extent begins in the data
    std::vector<std::uint8_t> m_bytes;
};

} // namespace quoralis
