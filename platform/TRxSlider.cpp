/*
 * Turns mouse, keyboard and timer input into values, and the value into a thumb position. Each of
 * these inputs reaches the value through SetValue, which clamps, repaints and notifies. The
 * thumb's place is not stored: thumbTopFor computes it from the value, and valueForThumbTop goes
 * the other way while dragging. A left press sets m_press, which decides what later moves and
 * timer ticks do until the release clears it.
 */
#include "platform/TRxSlider.h"

#include "platform/Accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quoralis {

namespace {

constexpr int repeatIntervalMs = 400;
constexpr int besideRulerTolerance = 3;
// The artwork's sizes, used for the layout until pictures are given.
constexpr QSize defaultThumbSize(17, 17);
constexpr int defaultRulerWidth = 8;

// The picture with every pixel of its bottom-left pixel's colour made transparent.
QImage withTransparentBackground(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // This format stores one QRgb per pixel, which the row cast below relies on, and has an alpha
    // channel to clear.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(qRed(result.pixel(0, result.height() - 1)),
                          qGreen(result.pixel(0, result.height() - 1)),
                          qBlue(result.pixel(0, result.height() - 1)));
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // Alpha is masked out on both sides, so a pixel matches by its colour alone.
            if ((row[x] & RGB_MASK) == (key & RGB_MASK))
                row[x] = 0;
        }
    }
    return result;
}

} // namespace

TRxSlider::TRxSlider(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    installAccessibility();
    m_repeat.setInterval(repeatIntervalMs);
    connect(&m_repeat, &QTimer::timeout, this, &TRxSlider::repeatStep);
}

void TRxSlider::SetValue(int value)
{
    // std::clamp needs ordered bounds, so a MaxValue below MinValue counts as MinValue: with 5 and
    // 2, any value becomes 5.
    const int clamped = std::clamp(value, MinValue, std::max(MinValue, MaxValue));
    if (clamped == m_value)
        return;
    m_value = clamped;
    update();
    QAccessibleValueChangeEvent announced(this, m_value);
    QAccessible::updateAccessibility(&announced);
    if (OnChange)
        OnChange(this);
}

void TRxSlider::SetPictures(const QImage& thumb, const QImage& ruler, const QImage& doubledThumb,
                            const QImage& doubledRuler)
{
    m_thumb = withTransparentBackground(thumb);
    m_ruler = withTransparentBackground(ruler);
    // The doubled pictures are kept only as a pair of exactly twice the size: a 17×17 thumb needs
    // a 34×34 twin. One misfit drops both, so paintEvent can test the thumb alone.
    const bool twins = !doubledThumb.isNull() && doubledThumb.size() == 2 * thumb.size() &&
                       !doubledRuler.isNull() && doubledRuler.size() == 2 * ruler.size();
    m_doubledThumb = twins ? withTransparentBackground(doubledThumb) : QImage();
    m_doubledRuler = twins ? withTransparentBackground(doubledRuler) : QImage();
    // At ratio 2 a 34-pixel picture is drawn 17 units wide, so it fills the same rectangle as the
    // plain one.
    m_doubledThumb.setDevicePixelRatio(2);
    m_doubledRuler.setDevicePixelRatio(2);
    update();
}

QSize TRxSlider::thumbSize() const
{
    return m_thumb.isNull() ? defaultThumbSize : m_thumb.size();
}

QSize TRxSlider::rulerSize() const
{
    if (!m_ruler.isNull())
        return m_ruler.size();
    return QSize(defaultRulerWidth, std::max(0, height() - thumbSize().height()));
}

QRect TRxSlider::rulerRect() const
{
    const QSize size = rulerSize();
    return QRect((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                 size.height());
}

QRect TRxSlider::thumbRect() const
{
    const QSize size = thumbSize();
    return QRect((width() - size.width()) / 2, thumbTopFor(m_value), size.width(), size.height());
}

// The thumb travels along the ruler between its ends, never beyond them.
int TRxSlider::highestThumbTop() const
{
    return rulerRect().top();
}

int TRxSlider::lowestThumbTop() const
{
    const QRect ruler = rulerRect();
    // A ruler shorter than the thumb gives no travel instead of a negative one, which also keeps
    // the clamp bounds in mouseMoveEvent ordered.
    return std::max(ruler.top(), ruler.top() + ruler.height() - thumbSize().height());
}

int TRxSlider::thumbTopFor(int value) const
{
    const int travel = lowestThumbTop() - highestThumbTop();
    const int range = MaxValue - MinValue;
    if (range <= 0)
        return lowestThumbTop();
    // With values 5 to 50 and 90 pixels of travel, value 16 lies 11 * 90 / 45 = 22 pixels above
    // the lowest place.
    const double offset = double(std::clamp(value, MinValue, MaxValue) - MinValue) * travel / range;
    return lowestThumbTop() - int(std::lround(offset));
}

int TRxSlider::valueForThumbTop(int top) const
{
    const int travel = lowestThumbTop() - highestThumbTop();
    const int range = MaxValue - MinValue;
    if (travel <= 0 || range <= 0)
        return MinValue;
    const double raw = double(lowestThumbTop() - top) * range / travel;
    const int step = std::max(1, Increment);
    // Steps count from MinValue. With values 5 to 50, Increment 10 and 90 pixels of travel, a
    // thumb 50 pixels up gives raw 25, rounded to 3 steps, so 35. At the top raw is 45, which
    // rounds to 5 steps or 55, and the clamp brings it back to 50.
    const int value = MinValue + int(std::lround(raw / step)) * step;
    return std::clamp(value, MinValue, MaxValue);
}

void TRxSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect ruler = rulerRect();
    const QRect thumb = thumbRect();
    const bool sharp = devicePixelRatioF() >= 2 && !m_doubledThumb.isNull();
    if (!m_ruler.isNull()) {
        painter.drawImage(ruler.topLeft(), sharp ? m_doubledRuler : m_ruler);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(ruler, ruler.width() / 2.0, ruler.width() / 2.0);
    }
    if (!m_thumb.isNull()) {
        painter.drawImage(thumb.topLeft(), sharp ? m_doubledThumb : m_thumb);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(72, 88, 72));
        painter.drawEllipse(thumb);
    }
}

void TRxSlider::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    m_pointerY = at.y();
    const QRect thumb = thumbRect();
    if (thumb.contains(at)) {
        m_press = Press::Thumb;
        // Keeping the grip's distance from the thumb's top stops the thumb from jumping to the
        // pointer on the first move.
        m_grabOffset = at.y() - thumb.top();
        return;
    }
    const QRect ruler = rulerRect().adjusted(-besideRulerTolerance, 0, besideRulerTolerance, 0);
    if (!ruler.contains(at))
        return;
    if (at.y() < thumb.top())
        m_press = Press::StepUp;
    else if (at.y() > thumb.bottom())
        m_press = Press::StepDown;
    else
        return;
    // The first step comes at once, the next after a full interval. m_press must be set by now, as
    // repeatStep acts on it.
    repeatStep();
    m_repeat.start();
}

void TRxSlider::mouseMoveEvent(QMouseEvent* event)
{
    // Tracked during a ruler press too, because repeatStep compares it with the thumb on every
    // tick.
    m_pointerY = event->position().toPoint().y();
    if (m_press != Press::Thumb)
        return;
    const int top = std::clamp(m_pointerY - m_grabOffset, highestThumbTop(), lowestThumbTop());
    SetValue(valueForThumbTop(top));
}

void TRxSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_press = Press::None;
    m_repeat.stop();
}

// One step towards the pointer while it is still beyond the thumb on the side first pressed.
void TRxSlider::repeatStep()
{
    // Read anew on each tick, since the last step moved the thumb. Once it reaches the pointer the
    // ticks do nothing, but the timer runs on, so moving the pointer further the same way resumes
    // the stepping.
    const QRect thumb = thumbRect();
    if (m_press == Press::StepUp && m_pointerY < thumb.top())
        SetValue(m_value + Increment);
    else if (m_press == Press::StepDown && m_pointerY > thumb.bottom())
        SetValue(m_value - Increment);
}

void TRxSlider::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys on the number pad carry the keypad modifier, so it does not count as one.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        SetValue(m_value + Increment);
        break;
    case Qt::Key_Down:
        SetValue(m_value - Increment);
        break;
    case Qt::Key_Home:
        SetValue(MinValue);
        break;
    case Qt::Key_End:
        SetValue(MaxValue);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace quoralis
