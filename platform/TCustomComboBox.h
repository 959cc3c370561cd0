#pragma once

#include "platform/MouseTypes.h"
#include "raster/TFont.h"

#include <QComboBox>

namespace quoralis {

// A drop-down list without an edit field. OnChange is raised when the user picks a row, with mouse
// or keyboard, never when the program sets the selection. Subclasses that draw their rows
// themselves override DrawItem, which paints both the list's rows and the closed box's face.
class TCustomComboBox : public QComboBox {
    Q_OBJECT
public:
    TCustomComboBox(QWidget* parent, const QString& name);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);

    void SetFont(const TFont& font);
    bool Visible() const { return isVisibleTo(parentWidget()); }
    void SetVisible(bool visible) { setVisible(visible); }

    TNotifyEvent OnChange;

    // Paints row index (or -1, no item) in rect; the background and text colours for the state
    // (selected or not) are already set on the painter's brush and pen.
    virtual void DrawItem(QPainter& painter, int index, const QRect& rect, bool selected);

    // Whether DrawItem paints the rows (owner-drawn), or the combo box's own look does.
    void setOwnerDrawn(bool ownerDrawn, int itemHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_ownerDrawn = false;
};

} // namespace quoralis
