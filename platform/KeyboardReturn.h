#pragma once

#include <QPointer>
#include <QWidget>

namespace quoralis {

// Gives the keyboard back to a window when a modal dialog it opened closes. A window manager
// does this by itself; without one, on a bare X server, the keyboard would be left with no window.
class KeyboardReturn {
public:
    explicit KeyboardReturn(QWidget* window) : m_window(window) {}
    ~KeyboardReturn()
    {
        if (m_window && m_window->isVisible())
            m_window->activateWindow();
    }
    KeyboardReturn(const KeyboardReturn&) = delete;
    KeyboardReturn& operator=(const KeyboardReturn&) = delete;

private:
    QPointer<QWidget> m_window;
};

} // namespace quoralis
