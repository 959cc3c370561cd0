#include "platform/FocusRing.h"

namespace quoralis {

namespace {

QPainterPath pillPath(const QRectF& rect, bool roundLeft, bool roundRight)
{
    const qreal radius = rect.height() / 2;
    const QRectF end(0, rect.top(), 2 * radius, rect.height());
    QPainterPath path;
    if (roundLeft) {
        path.moveTo(rect.left() + radius, rect.bottom());
        path.arcTo(end.translated(rect.left(), 0), 270, -180);
    } else {
        path.moveTo(rect.bottomLeft());
        path.lineTo(rect.topLeft());
    }
    if (roundRight) {
        path.lineTo(rect.right() - radius, rect.top());
        path.arcTo(end.translated(rect.right() - 2 * radius, 0), 90, -180);
    } else {
        path.lineTo(rect.topRight());
        path.lineTo(rect.bottomRight());
    }
    path.closeSubpath();
    return path;
}

} // namespace

QPainterPath FocusOutline::grown(qreal distance) const
{
    const QRectF outer = rect.adjusted(-distance, -distance, distance, distance);
    QPainterPath path;
    switch (shape) {
    case Pill:
        return pillPath(outer, roundLeft, roundRight);
    case Oval:
        // Near enough to the curve at the ring's distance from a button's edge.
        path.addEllipse(outer);
        return path;
    case RoundedRect:
        path.addRoundedRect(outer, cornerRadius + distance, cornerRadius + distance);
        return path;
    }
    return path;
}

QPainterPath focusRing(const FocusOutline& outline, qreal gap, qreal width)
{
    if (outline.rect.isEmpty() || width <= 0)
        return QPainterPath();
    // The two shapes nest without crossing, so filling both by the odd-even rule leaves the band.
    QPainterPath ring = outline.grown(gap + width);
    ring.addPath(outline.grown(gap));
    ring.setFillRule(Qt::OddEvenFill);
    return ring;
}

} // namespace quoralis
