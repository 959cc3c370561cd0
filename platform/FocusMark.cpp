#include "platform/FocusMark.h"

#include "platform/Accessibility.h"
#include "platform/FocusRing.h"
#include "platform/TImage.h"

#include <QApplication>
#include <QPainter>

namespace quoralis {

FocusMark::FocusMark(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hideFromAssistiveTechnology(this);
    hide();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusMark::follow);
}

FocusMark::~FocusMark()
{
    qApp->removeEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::KeyPress;
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if ((key && !m_keyboardInUse) || (mouse && m_keyboardInUse)) {
        m_keyboardInUse = key;
        follow();
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::follow()
{
    auto* image = qobject_cast<TImage*>(QApplication::focusWidget());
    const bool marked = m_keyboardInUse && image && image->parentWidget() == parentWidget() &&
                        image->isVisible() && (image->focusPolicy() & Qt::TabFocus);
    if (!marked) {
        m_target = nullptr;
        hide();
        return;
    }
    if (image != m_target) {
        m_target = image;
        const QPoint picture = image->pos() + image->pictureRect().topLeft();
        const QRegion ring = focusRing(image->picture().image()).translated(picture);
        setGeometry(ring.boundingRect());
        m_ring = ring.translated(-pos());
    }
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setClipRegion(m_ring);
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

} // namespace quoralis
