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
    const int x = center ? (cw - w) / 2 : 0;
    const int y = center ? (ch - h) / 2 : 0;
    return QRect(x, y, w, h);
}

TBitmap& TImage::Bitmap()
{
    m_hasPicture = true;
    return m_picture;
}

void TImage::SetPicture(const TBitmap& picture)
{
    m_picture = picture;
    m_hasPicture = true;
    Invalidate();
}

void TImage::AssignPicture(const TImage& from)
{
    m_picture = from.m_picture;
    m_hasPicture = from.m_hasPicture;
    Invalidate();
}

void TImage::Invalidate()
{
    m_scaled = QImage();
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
    m_scaled = QImage();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (!m_hasPicture || m_picture.isEmpty())
        return;
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    if (target.size() == QSize(m_picture.Width(), m_picture.Height())) {
        QPainter(this).drawImage(target.topLeft(), m_picture.image());
        return;
    }
    if (m_scaled.size() != target.size()) {
        TBitmap scaled(target.width(), target.height());
        StretchBlt(*scaled.Canvas(), TRect{0, 0, target.width(), target.height()},
                   *m_picture.Canvas(), TRect{0, 0, m_picture.Width(), m_picture.Height()});
        m_scaled = scaled.image();
    }
    QPainter(this).drawImage(target.topLeft(), m_scaled);
}

} // namespace quoralis
