#pragma once

#include "platform/MouseTypes.h"

#include <QAccessible>
#include <QWidget>

namespace quoralis {

// A component drawn inside the window. The topmost visible component under the pointer gets the
// mouse; after a press every move and the release go to the pressed component until the release.
// A click is raised only for the left button released inside the component it was pressed on,
// after the down event and before the up event, and never for the second press of a double-click.
// A component that takes the focus (its focus policy) is clicked with Space or Return as well.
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

    // How assistive technology presents the component; its name is the widget's accessible name.
    QAccessible::Role AccessibleRole = QAccessible::Graphic;
    // Shown in the place of a button while that button is unavailable.
    bool Inactive = false;
    // An option (a radio button): whether it is the chosen one. Assistive technology is told of
    // every change.
    bool Checked() const { return m_checked; }
    void SetChecked(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(QMouseEvent* event, bool secondOfDoubleClick);

    bool m_leftPressedHere = false;
    bool m_clickAllowed = false;
    bool m_checked = false;
};

} // namespace quoralis
