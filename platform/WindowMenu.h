#pragma once

#include <QMenu>

#include <functional>

namespace quoralis {

class TForm;

// The borderless window's own menu, opened by a right click on its background: Minimise, Move
// where only the compositor moves windows (Wayland), and Close.
class WindowMenu : public QMenu {
    Q_OBJECT
public:
    WindowMenu(TForm& window, bool offerMove, std::function<void()> close);
};

} // namespace quoralis
