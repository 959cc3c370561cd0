#pragma once

class QWidget;

namespace quoralis {

// What the window system does for a shaped, frameless window. X11 cuts the window to its outline
// and lets it place itself; a Wayland compositor does neither: the outline only limits input,
// the window must leave its outside transparent, and only the compositor moves windows.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual bool cutsAndPlacesWindows() const = 0;
    // Hands the drag under way to the compositor, which moves the window until the button is
    // released; whether it took it.
    virtual bool startSystemMove(QWidget& window) = 0;
};

} // namespace quoralis
