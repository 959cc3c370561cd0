#include "platform/TForm.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace quoralis {

TForm::TForm(const QString& name, int clientWidth, int clientHeight, TColor color)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_color(color)
{
    setObjectName(name);
    setFixedSize(clientWidth, clientHeight);
    setMouseTracking(true);
    if (!windowSystemPlacesWindows()) {
        // The mask only limits input there, so the outline is painted transparent.
        setAttribute(Qt::WA_TranslucentBackground);
        qApp->installEventFilter(this);
    }
}

bool TForm::windowSystemPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TForm::SetLeft(int left)
{
    moveTo(QPoint(left, y()));
}

void TForm::SetTop(int top)
{
    moveTo(QPoint(x(), top));
}

void TForm::moveTo(QPoint position)
{
    if (windowSystemPlacesWindows()) {
        move(position);
        return;
    }
    if (!m_systemMoveStarted && windowHandle())
        m_systemMoveStarted = windowHandle()->startSystemMove();
}

void TForm::SetWindowRgn(const QRegion& region)
{
    m_region = region;
    setMask(region);
    update();
}

void TForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_region.isEmpty())
        painter.setClipRegion(m_region);
    painter.fillRect(rect(), toQColor(m_color));
}

void TForm::showEvent(QShowEvent* event)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (QScreen* display = screen()) {
            const QRect area = display->geometry();
            move(area.x() + (area.width() - width()) / 2,
                 area.y() + (area.height() - height()) / 2);
        }
    }
    QWidget::showEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (OnClose)
        OnClose(this);
}

void TForm::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(this, mouseButtonOf(event), shiftStateOf(event), at.x(), at.y());
    }
}

void TForm::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TForm::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(this, shiftStateOf(event), at.x(), at.y());
    }
}

void TForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp) {
        const QPoint at = event->position().toPoint();
        OnMouseUp(this, mouseButtonOf(event), shiftStateOf(event), at.x(), at.y());
    }
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // A new press starts a new drag, which may hand itself to the compositor once more.
    if (event->type() == QEvent::MouseButtonPress)
        m_systemMoveStarted = false;
    return QWidget::eventFilter(watched, event);
}

} // namespace quoralis
