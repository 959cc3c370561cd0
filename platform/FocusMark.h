#pragma once

#include "platform/FocusRing.h"

#include <QHash>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

namespace quoralis {

// Draws a ring around the outline of the focused control (a picture button, an option, the size
// slider, a list) while the keyboard is in use: the mark comes with the first key pressed and goes
// with the next mouse press, so the window keeps its designed look for someone using the mouse.
// A child of the window, above the controls; the mouse passes through it.
class FocusMark : public QWidget {
    Q_OBJECT
public:
    explicit FocusMark(QWidget* window);
    ~FocusMark() override;

    // Marks the control, a child of the window, around this outline in its own coordinates.
    void setOutline(QWidget* control, const FocusOutline& outline);

    // The control the mark is drawn around, or null while it is not shown.
    const QWidget* target() const { return isVisibleTo(parentWidget()) ? m_target : nullptr; }
    // The ring in the window's coordinates.
    QPainterPath ring() const { return m_ring.translated(pos()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QHash<const QWidget*, FocusOutline> m_outlines;
    QPointer<QWidget> m_target;
    QPainterPath m_ring; // in the mark's own coordinates
    bool m_keyboardInUse = false;
};

} // namespace quoralis
