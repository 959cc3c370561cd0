/*
 * Translates Qt's mouse buttons and keyboard modifiers into the components' own values; the event
 * form of shiftStateOf starts from the modifiers and adds the held buttons and the double click.
 */
#include "platform/MouseTypes.h"

#include <QMouseEvent>

namespace quoralis {

TMouseButton mouseButtonOf(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    // Also the answer for a move, where button() is Qt::NoButton, and for extra buttons.
    default:
        return mbLeft;
    }
}

TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    TShiftState state;
    if (modifiers & Qt::ShiftModifier)
        state |= ssShift;
    if (modifiers & Qt::AltModifier)
        state |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        state |= ssCtrl;
    return state;
}

TShiftState shiftStateOf(const QMouseEvent* event)
{
    TShiftState state = shiftStateOf(event->modifiers());
    // These are the buttons down after the event: a left press includes ssLeft, while its release
    // does not.
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton)
        state |= ssLeft;
    if (buttons & Qt::RightButton)
        state |= ssRight;
    if (buttons & Qt::MiddleButton)
        state |= ssMiddle;
    if (event->type() == QEvent::MouseButtonDblClick)
        state |= ssDouble;
    return state;
}

} // namespace quoralis
