/*
 * Implements a frameless window shaped by an outline, in two modes fixed at construction by what
 * the window system can do. In one, the window places itself and the region cuts it; in the other,
 * the background is painted with smooth edges on a transparent window and moves are handed to the
 * compositor. SetWindowRgn stores the outline and cuts the direct children to it, and the event
 * filter repeats that cut when a child moves or resizes. The same filter watches presses and keys
 * to run an armed move and to mark where a new drag begins.
 */
#include "platform/TForm.h"

#include "platform/WindowSystem.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace quoralis {

TForm::TForm(const QString& name, int clientWidth, int clientHeight, TColor color,
             WindowSystem& windowSystem)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_color(color),
      m_windowSystem(windowSystem), m_cutByWindowSystem(windowSystem.cutsAndPlacesWindows())
{
    setObjectName(name);
    setFixedSize(clientWidth, clientHeight);
    setMouseTracking(true);
    if (!m_cutByWindowSystem) {
        // The outline only limits input there, so the window leaves its outside transparent.
        setAttribute(Qt::WA_TranslucentBackground);
        // Filtering the whole application lets the form see presses on nested widgets before they
        // do, which an armed move needs.
        qApp->installEventFilter(this);
    }
}

TForm::~TForm()
{
    // The override cursor belongs to the application, so a form destroyed while armed would leave
    // the move pointer behind.
    disarmSystemMove();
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
    if (m_cutByWindowSystem) {
        move(position);
        return;
    }
    // The position is not used here, as the compositor follows the pointer itself. Once a start
    // succeeds, further calls in the same drag do nothing until the next press clears the flag; a
    // failed start is tried again on the next call.
    if (!m_systemMoveStarted)
        m_systemMoveStarted = m_windowSystem.startSystemMove(*this);
}

void TForm::armSystemMove()
{
    // Override cursors form a stack, so each push must be matched by one pop; arming twice would
    // leave one behind after disarming.
    if (m_cutByWindowSystem || m_moveArmed)
        return;
    m_moveArmed = true;
    QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
}

void TForm::disarmSystemMove()
{
    if (!m_moveArmed)
        return;
    m_moveArmed = false;
    QGuiApplication::restoreOverrideCursor();
}

void TForm::SetWindowRgn(const WindowOutline& outline)
{
    m_outline = outline;
    setMask(outline.region());
    for (QWidget* component : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        clipToOutline(*component);
    update();
}

const QRegion& TForm::componentClip() const
{
    // Over an anti-aliased edge a component may only paint the pixels wholly inside it.
    return m_cutByWindowSystem ? m_outline.region() : m_outline.interior();
}

void TForm::clipToOutline(QWidget& component)
{
    // A child that is a window of its own, such as a dialog, has screen coordinates and is not
    // bounded by the outline.
    if (component.isWindow())
        return;
    const QRect bounds = component.rect();
    // The outline is in form coordinates and a mask in the component's own: for a component at
    // (10, 5), the form's pixel (12, 9) becomes (2, 4). Without an outline the whole component is
    // visible.
    const QRegion visible = m_outline.region().isEmpty()
                                ? QRegion(bounds)
                                : componentClip().translated(-component.pos()) & bounds;
    if (visible == QRegion(bounds))
        component.clearMask();
    else if (visible.isEmpty())
        // An empty mask means no mask at all; a pixel beside the component hides all of it.
        component.setMask(QRegion(-1, -1, 1, 1));
    else
        component.setMask(visible);
}

void TForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor background = toQColor(m_color);
    if (m_outline.region().isEmpty()) {
        painter.fillRect(rect(), background);
    } else if (m_cutByWindowSystem) {
        painter.setClipRegion(m_outline.region());
        painter.fillRect(rect(), background);
    } else {
        // The path is filled rather than the region, because only a path gives partly covered,
        // smooth edge pixels.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(m_outline.edge(), background);
    }
}

void TForm::showEvent(QShowEvent* event)
{
    // Later shows keep the place the window then has. On a display 1920 wide starting at 0, a
    // window of 320 goes to x = 800.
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
    // Qt sends the second press of a double click as this event instead of a press; passing it on
    // lets OnMouseDown see both.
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

void TForm::childEvent(QChildEvent* event)
{
    // A component is cut to the outline anew whenever it moves or changes size.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Objects that are not widgets pass through an application-wide filter too, so the type is
        // checked before the cast.
        if (m_moveArmed && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == this) {
            // The compositor takes the move while the button is held, as it asks.
            disarmSystemMove();
            m_systemMoveStarted = m_windowSystem.startSystemMove(*this);
            // The press is swallowed, so a button beneath the pointer is not clicked when the move
            // begins.
            return true;
        }
        // A new press starts a new drag, which may hand itself to the compositor once more.
        m_systemMoveStarted = false;
        break;
    case QEvent::KeyPress:
    case QEvent::WindowDeactivate:
        // The event itself is not consumed, so a key that gives up the move still reaches its
        // widget.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)
            disarmSystemMove();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Only direct children are cut; deeper widgets are already clipped by their parents.
        if (watched->isWidgetType() && watched->parent() == this)
            clipToOutline(*static_cast<QWidget*>(watched));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quoralis
