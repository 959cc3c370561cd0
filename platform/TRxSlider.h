#pragma once

#include "platform/MouseTypes.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace quoralis {

// A vertical slider with its own ruler and thumb pictures: MinValue at the bottom, MaxValue at
// the top, moving in steps of Increment. OnChange is raised whenever Value changes, and never
// when an action leaves it where it was.
//
// The thumb is dragged with the left button; a press on the ruler above or below the thumb (or
// up to 3 pixels beside it) steps towards the pointer at once and again every 400 ms while held;
// Up, Down, Home and End move it while it has the focus and no modifier is held.
class TRxSlider : public QWidget {
    Q_OBJECT
public:
    TRxSlider(QWidget* parent, const QString& name);

    int MinValue = 5;
    int MaxValue = 50;
    int Increment = 1;

    int Value() const { return m_value; }
    void SetValue(int value);

    // The pictures; the colour of each one's bottom-left pixel is drawn transparent. Twins drawn
    // at twice the resolution, if given, are shown instead on screens of scale 2 or more.
    void SetPictures(const QImage& thumb, const QImage& ruler, const QImage& doubledThumb = {},
                     const QImage& doubledRuler = {});

    bool Visible() const { return isVisibleTo(parentWidget()); }
    void SetVisible(bool visible) { setVisible(visible); }

    TNotifyEvent OnChange;

    // Where the thumb is drawn for the current value, in the slider's coordinates.
    QRect thumbRect() const;
    QRect rulerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Press { None, Thumb, StepUp, StepDown };

    int thumbTopFor(int value) const;
    int valueForThumbTop(int top) const;
    int lowestThumbTop() const;
    int highestThumbTop() const;
    QSize thumbSize() const;
    QSize rulerSize() const;
    void repeatStep();

    int m_value = 16;
    QImage m_thumb;
    QImage m_ruler;
    QImage m_doubledThumb;
    QImage m_doubledRuler;
    QTimer m_repeat;
    Press m_press = Press::None;
    int m_grabOffset = 0;
    int m_pointerY = 0;
};

} // namespace quoralis
