#include "caption/TColorCombo.h"

#include "caption/PaletteColors.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace quoralis {

namespace {

// Where the custom row's text area starts and where its text is drawn, from the row's left.
constexpr int customTextAreaOffset = 21;
constexpr int customTextOffset = 23;
constexpr int visibleRows = 8;
// Channels this close to the list's background make a swatch hard to see against it.
constexpr int vanishingDifference = 24;
const QColor swatchEdge(160, 160, 160);

} // namespace

TColorCombo::TColorCombo(QWidget* parent, const QString& name) : TCustomComboBox(parent, name)
{
    setOwnerDrawn(true, m_itemHeight);
    setMaxVisibleItems(visibleRows);
}

bool TColorCombo::event(QEvent* event)
{
    // The closed box names its colour too, however it was chosen.
    if (event->type() == QEvent::ToolTip)
        setToolTip(paletteColorName(currentIndex()));
    return TCustomComboBox::event(event);
}

void TColorCombo::FillPaletteItems()
{
    clear();
    for (int i = 0; i < paletteSize; ++i) {
        //: The text of the colour list's last row, which opens the colour dialog.
        addItem(tr("Custom...."));
        // The rows show swatches, not their text: a screen reader names the colour instead.
        setItemData(i, paletteColorName(i), Qt::AccessibleTextRole);
        setItemData(i, paletteColorName(i), Qt::ToolTipRole);
    }
}

void TColorCombo::SetItemHeight(int height)
{
    m_itemHeight = std::max(1, height);
    setOwnerDrawn(true, m_itemHeight);
}

void TColorCombo::SelectColor(TColor color)
{
    SetItemIndex(-1);
    const int candidates = std::min(count(), paletteSize);
    for (int i = 0; i < candidates; ++i) {
        if (PaletteColors()[i] == color) {
            SetItemIndex(i);
            return;
        }
    }
}

void TColorCombo::DrawItem(QPainter& painter, int index, const QRect& rect, bool)
{
    const QBrush background = painter.brush();
    painter.fillRect(rect, background);
    if (index < 0 || index >= paletteSize)
        return;

    // The swatch leaves a frame of the background: 4 pixels at the sides, 3 above and below.
    const QRect swatch = rect.adjusted(4, 3, -4, -3);
    const QColor colour = toQColor(PaletteColors()[index]);
    painter.fillRect(swatch, colour);
    // A swatch about the colour of the list (white on white) gets a grey edge, so it shows.
    const QColor around = background.color();
    if (std::max({std::abs(colour.red() - around.red()), std::abs(colour.green() - around.green()),
                  std::abs(colour.blue() - around.blue())}) <= vanishingDifference) {
        painter.save();
        painter.setPen(swatchEdge);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    if (index != customColorIndex)
        return;

    // The custom row covers the swatch from its text on, leaving a small sample of the colour.
    painter.fillRect(rect.adjusted(customTextAreaOffset, 1, 0, -1), background);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(rect.left() + customTextOffset, rect.top() + 1 + metrics.ascent()),
                     itemText(index));
}

} // namespace quoralis
