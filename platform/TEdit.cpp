#include "platform/TEdit.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>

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

void TEdit::SetMutedRange(int start, int length, const QColor& colour)
{
    // A line edit colours parts of its text only as an input method's formats, given from the
    // text cursor; an event with no text of its own changes nothing else.
    QList<QInputMethodEvent::Attribute> formats;
    if (length > 0) {
        QTextCharFormat muted;
        muted.setForeground(colour);
        formats << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                start - cursorPosition(), length, muted);
    }
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(this, &event);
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
