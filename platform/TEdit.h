#pragma once

#include "platform/MouseTypes.h"
#include "raster/TFont.h"

#include <QLineEdit>

namespace quoralis {

// A one-line text field without border; OnChange follows every change of its text. OnKeyDown sees
// each key first and keeps the keys it uses from the field.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(QWidget* parent, const QString& name);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    void SetFont(const TFont& font);
    // Draws part of the text in another colour; a length of 0 draws it all alike. Set again after
    // every change of the text, which moves the part.
    void SetMutedRange(int start, int length, const QColor& colour);
    bool Visible() const { return isVisibleTo(parentWidget()); }
    void SetVisible(bool visible) { setVisible(visible); }

    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quoralis
