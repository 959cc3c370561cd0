#pragma once

#include "platform/MouseTypes.h"
#include "platform/WindowOutline.h"
#include "raster/TColor.h"

#include <QRegion>
#include <QWidget>

namespace quoralis {

class WindowSystem;

// A borderless top-level window with a fixed size, a background colour and an outline (region):
// outside the outline nothing is drawn and the mouse passes through. The window centres itself
// on the screen when first shown. Its own background reports mouse events like a component.
class TForm : public QWidget {
    Q_OBJECT
public:
    TForm(const QString& name, int clientWidth, int clientHeight, TColor color,
          WindowSystem& windowSystem);
    ~TForm() override;

    int Left() const { return x(); }
    int Top() const { return y(); }
    // Moves the window. Where the window system does not let a window place itself (Wayland), the
    // first move of a drag hands the drag to the compositor instead.
    void SetLeft(int left);
    void SetTop(int top);

    // Where only the compositor moves windows: the next press anywhere in the window, on a button
    // as on the background, hands the window to the compositor to move, under a move pointer.
    // Another key or the window losing the keyboard gives the move up.
    void armSystemMove();
    bool systemMoveArmed() const { return m_moveArmed; }

    void SetWindowRgn(const WindowOutline& outline);
    const QRegion& windowRgn() const { return m_outline.region(); }
    // Where the components may paint: the pixels the window shows opaque.
    const QRegion& componentClip() const;

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(QPoint position);
    void clipToOutline(QWidget& component);
    void disarmSystemMove();

    TColor m_color;
    WindowSystem& m_windowSystem;
    const bool m_cutByWindowSystem;
    WindowOutline m_outline;
    bool m_shownOnce = false;
    bool m_systemMoveStarted = false;
    bool m_moveArmed = false;
};

} // namespace quoralis
