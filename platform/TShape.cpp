/*
 * Fills the widget's whole rectangle with BrushColor, read afresh at each repaint.
 */
#include "platform/TShape.h"

#include <QPainter>

namespace quoralis {

TShape::TShape(QWidget* parent, const QString& name) : TControl(parent, name) {}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), toQColor(BrushColor));
}

} // namespace quoralis
