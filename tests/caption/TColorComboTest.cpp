#include "caption/TColorCombo.h"

#include "caption/PaletteColors.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace quoralis {
namespace {

// The colour picker as the window sets it up, counting its change events.
class TColorComboTest : public testing::Test {
protected:
    void SetUp() override
    {
        combo.FillPaletteItems();
        combo.SetItemHeight(21);
        TFont font;
        font.Name = QStringLiteral("Arial Narrow");
        font.Height = -16;
        combo.SetFont(font);
        combo.OnChange = [this](QWidget*) { ++changes; };
    }
    void TearDown() override { PaletteColors()[customColorIndex] = clBlack; }

    // One row drawn as the list draws it: on white with black text, or on the highlight.
    QImage drawRow(int index, bool selected)
    {
        QImage row(153, 21, QImage::Format_RGB32);
        QPainter painter(&row);
        painter.setBrush(selected ? highlight : Qt::white);
        painter.setPen(selected ? Qt::white : Qt::black);
        combo.DrawItem(painter, index, row.rect(), selected);
        return row;
    }

    const QColor highlight{0, 0, 128};
    TColorCombo combo{nullptr, QStringLiteral("ColorBox1")};
    int changes = 0;
};

TEST_F(TColorComboTest, SelectColorPicksTheFirstMatchingEntryQuietly)
{
    ASSERT_EQ(combo.count(), paletteSize);
    EXPECT_EQ(PaletteColors()[customColorIndex], clBlack);

    struct Case {
        TColor color;
        int expected;
    };
    const Case cases[] = {
        {clBlack, 0}, // not the custom entry, though it is black too
        {makeColor(7, 106, 134), 2},
        {makeColor(2, 68, 168), 21},
        {makeColor(1, 2, 3), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        combo.SetItemIndex(5);
        combo.SelectColor(c.color);
        EXPECT_EQ(combo.ItemIndex(), c.expected);
    }
    EXPECT_EQ(combo.currentText(), QString());

    PaletteColors()[customColorIndex] = makeColor(1, 2, 3);
    combo.SelectColor(makeColor(1, 2, 3));
    EXPECT_EQ(combo.ItemIndex(), customColorIndex);
    EXPECT_EQ(changes, 0);
}

TEST_F(TColorComboTest, ARowIsItsSwatchInAFrameOfTheBackground)
{
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        const QImage row = drawRow(2, selected);
        const QColor frame = selected ? highlight : QColor(Qt::white);
        const QColor swatch(7, 106, 134);
        // The swatch spans (4, 3) to (149, 18), right and bottom exclusive.
        EXPECT_EQ(row.pixelColor(4, 3), swatch);
        EXPECT_EQ(row.pixelColor(148, 17), swatch);
        for (const QPoint outside : {QPoint(3, 10), QPoint(4, 2), QPoint(149, 10), QPoint(76, 18)})
            EXPECT_EQ(row.pixelColor(outside), frame) << outside.x() << "," << outside.y();
    }
}

TEST_F(TColorComboTest, CustomRowShowsASampleAndItsText)
{
    PaletteColors()[customColorIndex] = makeColor(255, 0, 0);
    const QImage row = drawRow(customColorIndex, false);

    // A sample 17 pixels wide and 15 high, from (4, 3).
    EXPECT_EQ(row.pixelColor(4, 3), QColor(Qt::red));
    EXPECT_EQ(row.pixelColor(20, 17), QColor(Qt::red));
    EXPECT_EQ(row.pixelColor(21, 10), QColor(Qt::white));
    EXPECT_EQ(row.pixelColor(148, 17), QColor(Qt::white));

    // The text starts at x 23 and is drawn over the background, nowhere else.
    int inkLeft = row.width();
    for (int y = 0; y < row.height(); ++y) {
        for (int x = 21; x < row.width(); ++x) {
            if (row.pixelColor(x, y) != QColor(Qt::white))
                inkLeft = std::min(inkLeft, x);
        }
    }
    EXPECT_GE(inkLeft, 23);
    EXPECT_LE(inkLeft, 25);

    // A row with no item is only background.
    const QImage none = drawRow(-1, false);
    EXPECT_EQ(none.pixelColor(10, 10), QColor(Qt::white));
}

TEST_F(TColorComboTest, AWhiteSwatchShowsOnTheListAndEveryRowNamesItsColour)
{
    // On the white list a white or near-white swatch gets a grey edge; its inside keeps its colour.
    for (int index : {3, 7}) {
        SCOPED_TRACE(index);
        const QImage row = drawRow(index, false);
        const QColor swatch = toQColor(PaletteColors()[size_t(index)]);
        for (const QPoint edge : {QPoint(4, 3), QPoint(148, 17), QPoint(76, 3), QPoint(4, 10)})
            EXPECT_EQ(row.pixelColor(edge), QColor(160, 160, 160)) << edge.x() << "," << edge.y();
        EXPECT_EQ(row.pixelColor(76, 10), swatch);
        EXPECT_EQ(row.pixelColor(3, 10), QColor(Qt::white));
    }
    // On the highlight it stands out by itself; a dark swatch never needs the edge.
    EXPECT_EQ(drawRow(3, true).pixelColor(4, 3), QColor(Qt::white));
    EXPECT_EQ(drawRow(8, false).pixelColor(4, 3), QColor(78, 78, 78));

    for (int i = 0; i < paletteSize; ++i)
        EXPECT_EQ(combo.itemData(i, Qt::ToolTipRole).toString(), paletteColorName(i));
    combo.SetItemIndex(3);
    QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), QPoint(10, 10));
    QCoreApplication::sendEvent(&combo, &hover);
    EXPECT_EQ(combo.toolTip(), "White");
}

} // namespace
} // namespace quoralis
