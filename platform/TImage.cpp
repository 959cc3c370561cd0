/*
 * Shows a bitmap, scaled and placed by the component's flags, and caches the scaled image in
 * device pixels. Setting a picture or calling Invalidate drops the cache and schedules a repaint;
 * paintEvent then asks imageDestination for the rectangle and shownAt for the pixels.
 */
#include "platform/TImage.h"

#include <QPainter>

namespace quoralis {

TImage::TImage(QWidget* parent, const QString& name) : TControl(parent, name) {}

QRect imageDestination(QSize picture, QSize component, bool stretch, bool proportional, bool center)
{
    int w = picture.width(), h = picture.height();
    const int cw = component.width(), ch = component.height();
    const bool larger = w > cw || h > ch;
    if (w > 0 && h > 0 && (stretch || (proportional && larger))) {
        if (proportional) {
            // The largest size of the picture's shape that fits the component.
            if (qint64(w) * ch > qint64(h) * cw) {
                h = int(qint64(h) * cw / w);
                w = cw;
            } else {
                w = int(qint64(w) * ch / h);
                h = ch;
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    // A picture larger than the component gets a negative offset when centred: 300 in 200 gives
    // -50, cutting both sides alike.
    const int x = center ? (cw - w) / 2 : 0;
    const int y = center ? (ch - h) / 2 : 0;
    return QRect(x, y, w, h);
}

TBitmap& TImage::Bitmap()
{
    m_hasPicture = true;
    // The caller may draw on the returned bitmap, and the twin would then show the old content.
    m_doubled = TBitmap();
    return m_picture;
}

void TImage::SetPicture(const TBitmap& picture, const QImage& doubled)
{
    m_picture = picture;
    const bool twin = !doubled.isNull() && doubled.size() == 2 * picture.image().size();
    m_doubled = twin ? TBitmap::fromImage(doubled) : TBitmap();
    m_hasPicture = true;
    Invalidate();
}

void TImage::AssignPicture(const TImage& from)
{
    m_picture = from.m_picture;
    m_doubled = from.m_doubled;
    m_hasPicture = from.m_hasPicture;
    Invalidate();
}

void TImage::Invalidate()
{
    // Cleared here as well as in resizeEvent, because new content of the same size causes no
    // resize.
    m_shown = QImage();
    if (AutoSize && m_hasPicture && !m_picture.isEmpty())
        resize(m_picture.Width(), m_picture.Height());
    update();
}

QRect TImage::pictureRect() const
{
    return imageDestination(QSize(m_picture.Width(), m_picture.Height()), size(), Stretch,
                            Proportional, Center);
}

void TImage::resizeEvent(QResizeEvent*)
{
    m_shown = QImage();
}

QImage TImage::shownAt(QSize size, qreal devicePixelRatio) const
{
    const TBitmap& source = devicePixelRatio >= 2 && hasDoubled() ? m_doubled : m_picture;
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    QImage shown;
    // Equal sizes need no scaling: a picture 200 wide shown at 100 with a ratio of 2 needs exactly
    // 200 pixels.
    if (pixels == source.image().size()) {
        shown = source.image();
    } else {
        TBitmap scaled(pixels.width(), pixels.height());
        StretchBlt(*scaled.Canvas(), TRect{0, 0, pixels.width(), pixels.height()}, *source.Canvas(),
                   TRect{0, 0, source.Width(), source.Height()});
        shown = scaled.image();
    }
    // QImage detaches when modified, so setting the ratio leaves the source bitmap's image as it
    // was.
    shown.setDevicePixelRatio(devicePixelRatio);
    return shown;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!m_hasPicture || m_picture.isEmpty())
        return;
    const QRect target = pictureRect();
    // Rounding down can leave no height: 1000 × 1 fitted into 100 × 100 gives 100 × 0, and nothing
    // is drawn.
    if (target.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    // The ratio is part of the check because moving to another screen can change it without a
    // resize.
    if (m_shown.isNull() || m_shownSize != target.size() || m_shown.devicePixelRatio() != ratio) {
        m_shown = shownAt(target.size(), ratio);
        m_shownSize = target.size();
    }
    QPainter(this).drawImage(target.topLeft(), m_shown);
}

} // namespace quoralis
