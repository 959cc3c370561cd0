#pragma once

#include "platform/TControl.h"
#include "raster/TBitmap.h"

#include <QImage>

namespace quoralis {

// A picture component. AutoSize makes the component take its picture's size; Stretch fills the
// component; Proportional scales a picture larger than the component down to fit, keeping its
// shape (with Stretch, up as well); Center centres the picture. Scaling for display drops or
// repeats whole rows and columns, never blending colours, and is done in the screen's own pixels:
// on a screen of scale 2 a picture shown at half its size is shown pixel for pixel.
class TImage : public TControl {
    Q_OBJECT
public:
    TImage(QWidget* parent, const QString& name);

    bool AutoSize = false;
    bool Center = false;
    bool Proportional = false;
    bool Stretch = false;

    // The picture's bitmap, made empty first if the component has no picture yet. A caller that
    // draws on it calls Invalidate() afterwards; the picture's sharper twin is dropped.
    TBitmap& Bitmap();
    const TBitmap& picture() const { return m_picture; }

    // Takes a copy of a bitmap, or of another component's picture, as this component's picture.
    // A twin of twice the picture's width and height, drawn at that resolution, is shown instead
    // on screens of scale 2 or more; a twin of any other size is ignored.
    void SetPicture(const TBitmap& picture, const QImage& doubled = QImage());
    void AssignPicture(const TImage& from);
    bool hasDoubled() const { return !m_doubled.isEmpty(); }

    // The picture changed: resize for AutoSize and repaint.
    void Invalidate();

    // Where the picture is shown inside the component.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage shownAt(QSize size, qreal devicePixelRatio) const;

    TBitmap m_picture;
    TBitmap m_doubled;
    bool m_hasPicture = false;
    QImage m_shown; // the picture at its display size, made when first painted
    QSize m_shownSize;
};

// Where a picture of the given size is shown in a component of the given size.
QRect imageDestination(QSize picture, QSize component, bool stretch, bool proportional,
                       bool center);

} // namespace quoralis
