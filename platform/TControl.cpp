/*
 * Turns Qt's mouse and key events into calls of the handlers, skipping those not set. A left press
 * sets two flags, and the release reads and clears them to decide whether it was a click. The
 * keyboard raises OnClick alone, without the mouse handlers.
 */
#include "platform/TControl.h"

#include "platform/Accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace quoralis {

TControl::TControl(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    // Without tracking, Qt reports moves only while a button is held, and OnMouseMove would miss a
    // pointer that just passes over.
    setMouseTracking(true);
    installAccessibility();
}

void TControl::SetChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    QAccessible::State changed;
    // In this event a set bit says which state changed, not its new value, so it is true when the
    // option is unchecked as well.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TControl::press(QMouseEvent* event, bool secondOfDoubleClick)
{
    // Every mouse event is taken here, handled or not, so that it never reaches the window
    // behind the component.
    event->accept();
    if (event->button() == Qt::LeftButton) {
        m_leftPressedHere = true;
        // Qt sends the second press as a double-click event; its release then raises no click,
        // though the down and up handlers still run.
        m_clickAllowed = !secondOfDoubleClick;
    }
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(this, mouseButtonOf(event), shiftStateOf(event), at.x(), at.y());
    }
}

void TControl::mousePressEvent(QMouseEvent* event)
{
    press(event, false);
}

void TControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event, true);
}

void TControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(this, shiftStateOf(event), at.x(), at.y());
    }
}

void TControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The release comes here even when the pointer has left the component, hence the check
        // against rect().
        const bool click = m_leftPressedHere && m_clickAllowed && rect().contains(at);
        // Both flags are cleared before OnClick runs, so that a handler which opens a dialog
        // leaves no press pending.
        m_leftPressedHere = false;
        m_clickAllowed = false;
        if (click && OnClick)
            OnClick(this);
    }
    if (OnMouseUp)
        OnMouseUp(this, mouseButtonOf(event), shiftStateOf(event), at.x(), at.y());
}

void TControl::keyPressEvent(QKeyEvent* event)
{
    const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                           event->key() == Qt::Key_Enter;
    // Enter on the keypad carries the keypad modifier, which must not count; Space with Ctrl or
    // Shift is not plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!activates || !plain || !OnClick || !(focusPolicy() & Qt::TabFocus)) {
        // The base class ignores the key, so that it can go on to the parent widget.
        QWidget::keyPressEvent(event);
        return;
    }
    // A held key repeats its press; the component is clicked once.
    event->accept();
    if (!event->isAutoRepeat())
        OnClick(this);
}

} // namespace quoralis
