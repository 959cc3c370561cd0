#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace quoralis {

class TImage;

// Draws a ring around the outline of the focused picture component (a picture button or an
// option) while the keyboard is in use: the mark comes with the first key pressed and goes with
// the next mouse press, so the window keeps its designed look for someone using the mouse.
// A child of the window, above the pictures; the mouse passes through it.
class FocusMark : public QWidget {
    Q_OBJECT
public:
    explicit FocusMark(QWidget* window);
    ~FocusMark() override;

    // The picture the mark is drawn around, or null while it is not shown.
    const TImage* target() const { return isVisibleTo(parentWidget()) ? m_target : nullptr; }
    // The ring in the window's coordinates.
    QRegion ring() const { return m_ring.translated(pos()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QPointer<TImage> m_target;
    QRegion m_ring; // in the mark's own coordinates
    bool m_keyboardInUse = false;
};

} // namespace quoralis
