#pragma once

#include "platform/MouseTypes.h"

#include <QWidget>

namespace quoralis {

// A component drawn inside the window. The topmost visible component under the pointer gets the
// mouse; after a press every move and the release go to the pressed component until the release.
// A click is raised only for the left button released inside the component it was pressed on,
// after the down event and before the up event, and never for the second press of a double-click.
class TControl : public QWidget {
    Q_OBJECT
public:
    TControl(QWidget* parent, const QString& name);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }

    bool Visible() const { return isVisibleTo(parentWidget()); }
    void SetVisible(bool visible) { setVisible(visible); }

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void press(QMouseEvent* event, bool secondOfDoubleClick);

    bool m_leftPressedHere = false;
    bool m_clickAllowed = false;
};

} // namespace quoralis
