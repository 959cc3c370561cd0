#pragma once

#include <QFlags>
#include <QtCore/qnamespace.h>

#include <functional>

class QMouseEvent;
class QWidget;

namespace quoralis {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
using TShiftState = QFlags<TShiftFlag>;

// The handlers a component or the window calls; X and Y are in the coordinates of the sender.
using TNotifyEvent = std::function<void(QWidget* sender)>;
using TMouseEvent =
    std::function<void(QWidget* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QWidget* sender, TShiftState shift, int x, int y)>;
// A key went down (a Qt::Key); returns whether the handler used it.
using TKeyEvent = std::function<bool(QWidget* sender, int key, TShiftState shift)>;

// The mouse event's button and shift state in the components' terms.
TMouseButton mouseButtonOf(const QMouseEvent* event);
TShiftState shiftStateOf(const QMouseEvent* event);
TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers);

} // namespace quoralis
