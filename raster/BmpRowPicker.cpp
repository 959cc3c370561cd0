/*
 * Delivers selected rows through a callback, by one of two routes. Uncompressed rows are read at
 * their computed file offsets and converted by BmpRowReader, in the order requested. Run-length
 * data has no such offsets, so BmpRleDecoder walks it from the bottom row up and ChosenRows passes
 * on the wanted rows. Both routes reuse one row buffer, so the pointer given to the handler holds
 * that row only during the call.
 */
#include "raster/BmpRowPicker.h"

#include "raster/BmpRleDecoder.h"
#include "raster/BmpRowReader.h"
#include "raster/BmpSource.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace quoralis {

namespace {

void pickUncompressed(const BmpSource& source, const BmpHeader& header,
                      const std::vector<int>& rows, const BmpRowPicker::RowHandler& take,
                      const StopRequest& stop)
{
    const BmpRowReader reader(header);
    const std::size_t rowBytes = std::size_t(header.rowBytes);
    const std::size_t bgrBytes = std::size_t(header.width) * 3;
    const bool direct = header.encoding == BmpHeader::Encoding::Bgr24;
    const auto fileRow = std::make_unique_for_overwrite<std::uint8_t[]>(rowBytes);
    const auto converted = std::make_unique_for_overwrite<std::uint8_t[]>(direct ? 0 : bgrBytes);
    std::uint8_t* const bgr = direct ? fileRow.get() : converted.get();
    for (int y : rows) {
        stop.check();
        // In a bottom-up file of 10 rows, row 0 is stored last, at index 9.
        const int stored = header.topDown ? y : header.height - 1 - y;
        const std::uint64_t got =
            source.read(header.pixelOffset + std::uint64_t(stored) * header.rowBytes, fileRow.get(),
                        header.rowBytes);
        // A file that ends inside the row keeps the whole pixels it holds; the rest is black.
        const int pixels = got == header.rowBytes ? header.width : reader.pixelsIn(got);
        // For Bgr24 both pointers name the same buffer, so the pixels are already in place.
        if (!direct)
            reader.convert(fileRow.get(), bgr, pixels);
        // Also clears what the previous row left behind. At 24 bits and width 10, 20 bytes read
        // make 6 whole pixels: 18 bytes stay and 12 are zeroed.
        std::memset(bgr + std::size_t(pixels) * 3, 0, bgrBytes - std::size_t(pixels) * 3);
        take(y, bgr);
    }
}

// Keeps one row buffer, drawn into only when the row is one of those chosen.
class ChosenRows : public BmpRleDecoder::Rows {
public:
    ChosenRows(const BmpHeader& header, const std::vector<int>& rows,
               const BmpRowPicker::RowHandler& take)
        : m_chosen(std::size_t(header.height), false), m_row(std::size_t(header.width) * 3),
          m_take(take)
    {
        // Each y must lie in 0 to height - 1, as it indexes m_chosen unchecked.
        for (int y : rows)
            m_chosen[std::size_t(y)] = true;
    }

    std::uint8_t* begin(int y) override
    {
        if (!m_chosen[std::size_t(y)])
            return nullptr;
        // The decoder writes only the pixels its data reaches, so older contents would show
        // through the gaps.
        std::fill(m_row.begin(), m_row.end(), 0);
        return m_row.data();
    }

    void end(int y) override
    {
        // The decoder ends unwanted rows too, when the buffer still holds some earlier row.
        if (m_chosen[std::size_t(y)])
            m_take(y, m_row.data());
    }

private:
    std::vector<bool> m_chosen;
    std::vector<std::uint8_t> m_row;
    const BmpRowPicker::RowHandler& m_take;
};

} // namespace

void BmpRowPicker::pick(const BmpSource& source, const BmpHeader& header,
                        const std::vector<int>& rows, const RowHandler& take,
                        const StopRequest& stop)
{
    if (!header.isCompressed()) {
        pickUncompressed(source, header, rows, take, stop);
        return;
    }
    ChosenRows chosen(header, rows, take);
    BmpRleDecoder::decode(header, source, chosen, stop);
}

} // namespace quoralis
