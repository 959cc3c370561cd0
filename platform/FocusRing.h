#pragma once

#include <QPainterPath>
#include <QRectF>

namespace quoralis {

// The outline of a control that its focus ring follows: a pill (either end may be square, where
// two buttons join), an oval, or a rectangle with rounded corners.
struct FocusOutline {
    enum Shape { Pill, Oval, RoundedRect };
    Shape shape = RoundedRect;
    QRectF rect; // in the control's coordinates
    bool roundLeft = true;
    bool roundRight = true;
    qreal cornerRadius = 3;

    static FocusOutline pill(const QRectF& rect, bool roundLeft = true, bool roundRight = true)
    {
        return {Pill, rect, roundLeft, roundRight, 0};
    }
    static FocusOutline oval(const QRectF& rect) { return {Oval, rect, true, true, 0}; }
    static FocusOutline roundedRect(const QRectF& rect, qreal cornerRadius = 3)
    {
        return {RoundedRect, rect, true, true, cornerRadius};
    }

    // The same shape grown outward by a distance on every side.
    QPainterPath grown(qreal distance) const;
};

// The focus mark: a band `width` wide that runs `gap` outside the outline, as a path of curves
// to be filled anti-aliased, so that it is as smooth at scale 2 as at scale 1 and never crosses
// what the control shows inside its outline.
QPainterPath focusRing(const FocusOutline& outline, qreal gap = 1, qreal width = 2);

} // namespace quoralis
