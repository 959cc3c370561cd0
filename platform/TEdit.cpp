#include "platform/TEdit.h"

#include <QKeyEvent>

namespace quoralis {

TEdit::TEdit(QWidget* parent, const QString& name) : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

void TEdit::SetFont(const TFont& font)
{
    setFont(font.widgetFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Text, toQColor(font.Color));
    setPalette(colours);
}

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (OnKeyDown && OnKeyDown(this, event->key(), shiftStateOf(event->modifiers()))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace quoralis
