/*
 * Checks how many stamps a page takes, where each one lies and where its crop marks run. Lengths
 * are in points, and mm converts from and to millimetres. The tests build a page, make a layout
 * from it and read place() by index. Indices run along the rows: place(1) is to the right of
 * place(0), and place(columns()) starts the second row.
 */
#include "export/SheetLayout.h"

#include "export/SheetPdf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quoralis::test {
namespace {

constexpr double mm = SheetLayout::pointsPerMillimetre;

QPageLayout pageWithMargins(QPageSize::PageSizeId paper, double margin)
{
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

TEST(SheetLayout, FitsAsManyStampsAsThePrintableAreaHolds)
{
    // A4 is about 595 × 842 points. Four stamps of 139.2 with three gaps of about 5.7 take some
    // 574 across, which fits with no margin but not in the 595 - 72 = 523 that 36-point margins
    // leave. Ten rows would need about 843, just over the height, so nine remain.
    const struct {
        QPageSize::PageSizeId paper;
        double margin; // points
        int columns;
        int rows;
    } cases[] = {
        // A PDF's pages.
        {QPageSize::A5, SheetPdf::margin, 2, 6},
        {QPageSize::A4, SheetPdf::margin, 4, 9},
        {QPageSize::Letter, SheetPdf::margin, 4, 9},
        {QPageSize::Legal, SheetPdf::margin, 4, 11},
        // A printer that reaches the edges, and one that keeps half an inch clear.
        {QPageSize::A4, 0, 4, 9},
        {QPageSize::A4, 36, 3, 9},
        {QPageSize::Letter, 36, 3, 8},
    };
    for (const auto& c : cases) {
        const SheetLayout layout(pageWithMargins(c.paper, c.margin));
        SCOPED_TRACE(QPageSize(c.paper).name().toStdString() + " margin " +
                     std::to_string(c.margin));
        EXPECT_EQ(layout.columns(), c.columns);
        EXPECT_EQ(layout.rows(), c.rows);
        EXPECT_EQ(layout.perPage(), c.columns * c.rows);
    }
    // A label too small for one stamp holds none.
    EXPECT_EQ(SheetLayout(QSizeF(100, 100), QRectF(0, 0, 100, 100)).perPage(), 0);
}

TEST(SheetLayout, StampsAtTrueSizeTwoMillimetresApartOnWholeStampPixelsCentredOnThePaper)
{
    const QPageLayout page = pageWithMargins(QPageSize::A4, SheetPdf::margin);
    const SheetLayout layout(page);
    const QSizeF paper = page.fullRect(QPageLayout::Point).size();
    // These are 580 × 330 pixels at 300 per inch: 580 / 300 × 25.4 = 49.11 mm and 330 / 300 × 25.4
    // = 27.94 mm.
    EXPECT_NEAR(SheetLayout::stampWidth / mm, 49.11, 0.005);
    EXPECT_NEAR(SheetLayout::stampHeight / mm, 27.94, 0.005);
    EXPECT_NEAR(SheetLayout::gap / mm, 2.0, 0.05);
    for (int index = 0; index < layout.perPage(); ++index) {
        const QRectF place = layout.place(index);
        EXPECT_EQ(place.size(), QSizeF(SheetLayout::stampWidth, SheetLayout::stampHeight));
        // Dividing by the size of a pixel has to give a whole number; the tolerance covers
        // floating-point error only.
        const double x = place.left() / SheetLayout::pointsPerPixel;
        const double y = place.top() / SheetLayout::pointsPerPixel;
        EXPECT_NEAR(x, std::round(x), 1e-9) << index;
        EXPECT_NEAR(y, std::round(y), 1e-9) << index;
    }
    const QRectF first = layout.place(0), last = layout.place(layout.perPage() - 1);
    EXPECT_NEAR(layout.place(1).left() - first.right(), SheetLayout::gap, 1e-9);
    EXPECT_NEAR(layout.place(layout.columns()).top() - first.bottom(), SheetLayout::gap, 1e-9);
    // Centred to within a stamp pixel.
    EXPECT_NEAR(first.left(), paper.width() - last.right(), SheetLayout::pointsPerPixel);
    EXPECT_NEAR(first.top(), paper.height() - last.bottom(), SheetLayout::pointsPerPixel);
}

TEST(SheetLayout, AnUnevenPrinterKeepsTheGridInsideWhatItReaches)
{
    // A printer that reaches to 5 mm from three edges but only to 60 mm from the bottom.
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(5 * mm, 5 * mm, 5 * mm, 60 * mm), QPageLayout::Point);
    const SheetLayout layout(page);
    const QRectF printable = page.fullRect(QPageLayout::Point).marginsRemoved(page.margins());
    // The reachable height is 297 - 5 - 60 = 232 mm. Seven rows with six gaps need about 208 mm,
    // while eight with seven gaps would need about 238.
    EXPECT_EQ(layout.rows(), 7);
    for (int index = 0; index < layout.perPage(); ++index)
        EXPECT_TRUE(printable.contains(layout.place(index))) << index;
}

TEST(SheetLayout, CropMarksLieOutsideTheStampAndShortOfItsNeighbours)
{
    const SheetLayout layout(pageWithMargins(QPageSize::A4, SheetPdf::margin));
    const QRectF stamp = layout.place(layout.columns() + 1); // one with neighbours all round
    const std::vector<QLineF> marks = SheetLayout::cropMarks(stamp);
    ASSERT_EQ(marks.size(), 8u);
    const QRectF neighbours =
        stamp.adjusted(-SheetLayout::gap, -SheetLayout::gap, SheetLayout::gap, SheetLayout::gap);
    for (const QLineF& mark : marks) {
        const QRectF extent = QRectF(mark.p1(), mark.p2()).normalized();
        // A mark is a line, so its rectangle has no width or no height, and QRectF never reports
        // such a flat one as intersecting or contained. The 0.01 on each side gives it an area.
        EXPECT_FALSE(stamp.intersects(extent.adjusted(-0.01, -0.01, 0.01, 0.01)));
        // Shrinking the flat side makes it negative, which contains() reads as the same strip
        // turned round. The 0.4 mm is the distance the marks keep from the neighbouring stamps.
        EXPECT_TRUE(neighbours.adjusted(0.4 * mm, 0.4 * mm, -0.4 * mm, -0.4 * mm)
                        .contains(extent.adjusted(0.01, 0.01, -0.01, -0.01)));
        // Each mark carries one of the stamp's edges on.
        EXPECT_TRUE(mark.p1().x() == mark.p2().x()
                        ? (mark.p1().x() == stamp.left() || mark.p1().x() == stamp.right())
                        : (mark.p1().y() == stamp.top() || mark.p1().y() == stamp.bottom()));
    }
}

} // namespace
} // namespace quoralis::test
