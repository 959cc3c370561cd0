/*
 * Paints a caption in the label's own font and keeps the widget's size in step with it. Both
 * setters return early on an equal value; otherwise they store it and call adjustSize, which
 * resizes only under AutoSize but schedules a repaint in either case.
 */
#include "platform/TLabel.h"

#include <QPainter>

namespace quoralis {

TLabel::TLabel(QWidget* parent, const QString& name) : TControl(parent, name)
{
    AccessibleRole = QAccessible::StaticText;
}

void TLabel::SetCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // A screen reader reads the text as it is shown.
    setAccessibleName(LabelText::parse(caption).shown);
    adjustSize();
}

void TLabel::SetFont(const TFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    adjustSize();
}

TSize TLabel::measure() const
{
    return LabelText::extent(m_caption, m_font);
}

void TLabel::adjustSize()
{
    if (AutoSize) {
        const TSize extent = measure();
        resize(extent.cx, extent.cy);
    }
    update();
}

void TLabel::paintEvent(QPaintEvent*)
{
    const LabelText text = LabelText::parse(m_caption);
    if (text.shown.isEmpty())
        return;
    QPainter painter(this);
    m_font.draw(painter, 0, 0, text.shown);
    if (text.underlined >= 0) {
        const double from = m_font.advance(text.shown.left(text.underlined));
        const double to = m_font.advance(text.shown.left(text.underlined + 1));
        // A sixteenth of the cell height, but at least one pixel: a 32-pixel cell gives 2, a
        // 12-pixel cell gives 1 instead of 0.75.
        const double thickness = std::max(1.0, m_font.cellHeight() / 16.0);
        painter.fillRect(QRectF(from, m_font.cellAscent() + thickness, to - from, thickness),
                         toQColor(m_font.Color));
    }
}

} // namespace quoralis
