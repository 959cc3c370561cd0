/*
 * Works out in advance which stored pixel each target pixel takes, then fills the stamp and the
 * inset as stored rows arrive. The constructor plans both targets and merges the rows they need
 * into one list; takeRow then hands each row to both. Orientation is settled in the plan, as
 * lookup tables per column and per row, so filling only has to know whether a stored row lands in
 * target rows or in target columns.
 */
#include "raster/StampSampler.h"

#include "raster/CenterCrop.h"
#include "raster/StampGeometry.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace quoralis {

namespace {

// The source pixel under the centre of each of `count` target pixels spread over a crop side.
int sampleAt(int index, int count, int cropStart, int cropLength)
{
    // Spreading 4 targets over 10 pixels gives offsets 1, 3, 6 and 8. The last offset stays below
    // cropLength, because 2 * index + 1 is less than 2 * count.
    return cropStart + int((2LL * index + 1) * cropLength / (2LL * count));
}

} // namespace

StampSampler::StampSampler(int width, int height, Orientation orientation)
    : m_width(width), m_height(height), m_orientation(orientation)
{
    plan(m_stamp, stampWidth, stampHeight);
    plan(m_inset, insetWidth, insetHeight);
    // Both targets often take the same stored row; the set keeps it once and puts the rows in
    // ascending order.
    std::set<int> rows;
    for (const Target* target : {&m_stamp, &m_inset})
        for (const auto& [storedRow, index] : target->byStoredRow)
            rows.insert(storedRow);
    m_rows.assign(rows.begin(), rows.end());
}

void StampSampler::plan(Target& target, int width, int height)
{
    // The crop is chosen in upright coordinates, so a quarter turn exchanges the stored sides
    // before CenterCrop sees them.
    const bool swaps = swapsSides(m_orientation);
    const int seenWidth = swaps ? m_height : m_width;
    const int seenHeight = swaps ? m_width : m_height;
    const TRect crop = CenterCrop(seenWidth, seenHeight, width, height);

    // Where a seen column or row lies in the stored picture, for each orientation.
    const auto flipX = [&](int x) { return m_width - 1 - x; };
    const auto flipY = [&](int y) { return m_height - 1 - y; };
    std::vector<int> seenX(static_cast<std::size_t>(width)),
        seenY(static_cast<std::size_t>(height));
    for (int x = 0; x < width; ++x)
        seenX[std::size_t(x)] = sampleAt(x, width, crop.Left, crop.Width());
    for (int y = 0; y < height; ++y)
        seenY[std::size_t(y)] = sampleAt(y, height, crop.Top, crop.Height());

    target.columnSource.resize(std::size_t(width));
    target.rowSource.resize(std::size_t(height));
    for (int x = 0; x < width; ++x) {
        const int seen = seenX[std::size_t(x)];
        int& source = target.columnSource[std::size_t(x)];
        // For Rotate90 the left seen column is the bottom stored row: with 3 stored rows, seen
        // column 0 takes stored y 2.
        switch (m_orientation) {
        case Orientation::Normal:
        case Orientation::MirrorVertical:
            source = seen; // stored x
            break;
        case Orientation::MirrorHorizontal:
        case Orientation::Rotate180:
            source = flipX(seen); // stored x
            break;
        case Orientation::Transpose:
        case Orientation::Rotate270:
            source = seen; // stored y
            break;
        case Orientation::Rotate90:
        case Orientation::Transverse:
            source = flipY(seen); // stored y
            break;
        }
    }
    for (int y = 0; y < height; ++y) {
        const int seen = seenY[std::size_t(y)];
        int& source = target.rowSource[std::size_t(y)];
        // When the sides swap, a seen row is a stored column, so these values index pixels within
        // a stored row instead of choosing the row.
        switch (m_orientation) {
        case Orientation::Normal:
        case Orientation::MirrorHorizontal:
            source = seen; // stored y
            break;
        case Orientation::Rotate180:
        case Orientation::MirrorVertical:
            source = flipY(seen); // stored y
            break;
        case Orientation::Transpose:
        case Orientation::Rotate90:
            source = seen; // stored x
            break;
        case Orientation::Transverse:
        case Orientation::Rotate270:
            source = flipX(seen); // stored x
            break;
        }
    }

    // A stored row feeds whole target rows, or whole target columns when the sides swap.
    const std::vector<int>& byRow = swaps ? target.columnSource : target.rowSource;
    target.byStoredRow.clear();
    for (int i = 0; i < int(byRow.size()); ++i)
        target.byStoredRow.emplace_back(byRow[std::size_t(i)], i);
    // fill searches this list with equal_range, which needs it sorted by stored row.
    std::sort(target.byStoredRow.begin(), target.byStoredRow.end());
    target.bitmap = TBitmap(width, height);
}

// A row that neither target takes matches no entries and changes nothing. The buffer is read only
// during the call, so the caller may reuse it for the next row.
void StampSampler::takeRow(int y, const std::uint8_t* bgr)
{
    fill(m_stamp, y, bgr);
    fill(m_inset, y, bgr);
}

void StampSampler::fill(Target& target, int y, const std::uint8_t* bgr) const
{
    // Only the stored row is compared, so the 0 in the key has no effect. With entries (4,7),
    // (5,8), (5,9) and (6,10), y = 5 yields target indices 8 and 9.
    const auto [first, last] =
        std::equal_range(target.byStoredRow.begin(), target.byStoredRow.end(), std::pair{y, 0},
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    TBitmap& bitmap = target.bitmap;
    if (!swapsSides(m_orientation)) {
        // An enlarged picture feeds one stored row to several target rows. The first is gathered
        // pixel by pixel, and the others are copied whole from it.
        const std::uint8_t* copied = nullptr;
        for (auto it = first; it != last; ++it) {
            std::uint8_t* row = bitmap.scanLine(it->second);
            if (copied) {
                std::memcpy(row, copied, std::size_t(bitmap.Width()) * 3);
                continue;
            }
            for (int x = 0; x < bitmap.Width(); ++x)
                std::memcpy(row + 3 * x, bgr + 3 * target.columnSource[std::size_t(x)], 3);
            copied = row;
        }
        return;
    }
    // With the sides swapped, the stored row runs down a target column: the entry gives the
    // column, and rowSource gives the stored x for each row of it.
    for (auto it = first; it != last; ++it) {
        const int x = it->second;
        for (int row = 0; row < bitmap.Height(); ++row)
            std::memcpy(bitmap.scanLine(row) + 3 * x, bgr + 3 * target.rowSource[std::size_t(row)],
                        3);
    }
}

} // namespace quoralis
