#pragma once

#include "raster/Orientation.h"
#include "raster/TBitmap.h"

#include <cstdint>
#include <vector>

namespace quoralis {

// Fits a picture to the stamp from its rows as they come, without ever holding the picture: the
// largest centred crop of the stamp's shape scaled to the whole canvas (580 × 330), and the
// largest centred crop of the inset's shape scaled to the inset (544 × 295), both by nearest
// neighbour. The crops are taken from the picture as seen upright, after its orientation.
//
// Only the stored rows in rowsNeeded() are read; each is offered once, in any order.
class StampSampler {
public:
    // A picture of width × height stored pixels.
    StampSampler(int width, int height, Orientation orientation = Orientation::Normal);

    // The stored rows the fits take pixels from, in ascending order: at most 330 + 295 of them,
    // or 580 + 544 when the picture is turned a quarter.
    const std::vector<int>& rowsNeeded() const { return m_rows; }

    // Copies the pixels the fits take from stored row y, given as blue-green-red bytes, one
    // pixel after another, for the whole width of the picture.
    void takeRow(int y, const std::uint8_t* bgr);

    // The fitted pictures; complete once every needed row was taken.
    const TBitmap& stamp() const { return m_stamp.bitmap; }
    const TBitmap& inset() const { return m_inset.bitmap; }
    TBitmap takeStamp() { return std::move(m_stamp.bitmap); }
    TBitmap takeInset() { return std::move(m_inset.bitmap); }

private:
    // One fitted picture and, for each of its columns and rows, the stored coordinate it takes.
    struct Target {
        TBitmap bitmap;
        std::vector<int> columnSource; // stored x (or stored y when the sides swap) per column
        std::vector<int> rowSource;    // stored y (or stored x when the sides swap) per row
        // (stored row, column or row of the target that takes from it), sorted.
        std::vector<std::pair<int, int>> byStoredRow;
    };

    void plan(Target& target, int width, int height);
    void fill(Target& target, int y, const std::uint8_t* bgr) const;

    int m_width;
    int m_height;
    Orientation m_orientation;
    Target m_stamp;
    Target m_inset;
    std::vector<int> m_rows;
};

} // namespace quoralis
