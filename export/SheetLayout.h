#pragma once

#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace quoralis {

// Where the stamps of a sheet go on a page, in points (1/72 inch) from the paper's top-left
// corner. A stamp is printed at its true size, 580 × 330 pixels at 300 dots per inch
// (49.11 × 27.94 mm), never scaled; the stamps stand in a grid 2 mm apart, as many as fit inside
// the printable area, the grid centred on the paper (and moved into the printable area where the
// printer's margins are uneven). The places are filled in reading order.
//
// Every place starts on a whole stamp pixel from the paper's corner, so that a printer or viewer
// at 300, 600 or 1200 dots per inch prints each stamp pixel as whole dots, never blended with its
// neighbours; the gap is therefore 24 stamp pixels, 2.03 mm.
class SheetLayout {
public:
    static constexpr double pointsPerMillimetre = 72.0 / 25.4;
    static constexpr double pointsPerPixel = 72.0 / 300; // a stamp pixel
    static constexpr int gapPixels = 24;
    static constexpr double stampWidth = 580 * pointsPerPixel;  // 139.2 points
    static constexpr double stampHeight = 330 * pointsPerPixel; // 79.2 points
    static constexpr double gap = gapPixels * pointsPerPixel;

    // The paper and the printable area as a printer or a PDF file describes them.
    explicit SheetLayout(const QPageLayout& page);
    // paper: the sheet's size; printable: the part of it the printer reaches, both in points.
    SheetLayout(QSizeF paper, QRectF printable);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int perPage() const { return m_columns * m_rows; }

    // The place of a stamp on its page, by its index on that page (0 to perPage() - 1).
    QRectF place(int index) const;

    // Thin crop marks around a stamp: at each corner, its two edges carried on outside it, ending
    // well clear of the stamps next to it.
    static std::vector<QLineF> cropMarks(const QRectF& stamp);

private:
    int m_columns = 0;
    int m_rows = 0;
    QPoint m_origin; // the top-left corner of the first place, in stamp pixels
};

} // namespace quoralis
