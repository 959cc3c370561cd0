/*
 * Shows a message with one action button inside the window, and hides it when the button is
 * clicked, when its time runs out, or when the user clicks or types elsewhere in the window.
 * showMessage() fills it in and starts the timer, and a filter on the whole application watches
 * for that input. The same notice serves again: a new message replaces the text, action and
 * lifetime of the last.
 */
#include "platform/Notice.h"

#include "platform/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quoralis {

Notice::Notice(QWidget* window, const QString& name)
    : QFrame(window), m_text(new QLabel(this)), m_button(new QPushButton(this))
{
    setObjectName(name);
    installAccessibility();
    m_text->setObjectName(name + QStringLiteral("Text"));
    m_button->setObjectName(name + QStringLiteral("Action"));
    // Tab reaches the button, but clicking it does not take the focus from the control that has
    // it.
    m_button->setFocusPolicy(Qt::TabFocus);
    // Return presses it too, as it does the window's own buttons.
    m_button->setAutoDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(4);
    layout->addWidget(m_text);
    layout->addWidget(m_button, 0, Qt::AlignRight);
    connect(m_button, &QPushButton::clicked, this, [this] {
        hide();
        if (m_action)
            m_action();
    });
    m_lifetime.setSingleShot(true);
    connect(&m_lifetime, &QTimer::timeout, this, &Notice::expire);
    hide();
    qApp->installEventFilter(this);
}

Notice::~Notice()
{
    qApp->removeEventFilter(this);
}

void Notice::showMessage(const QString& text, const QString& details, const QString& actionText,
                         std::function<void()> action, std::chrono::milliseconds lifetime)
{
    // The 20 is the layout's left and right margins of 10 each. Only the label is shortened; the
    // accessible name keeps the full text, which text() returns.
    m_text->setText(fontMetrics().elidedText(text, Qt::ElideMiddle, contentsRect().width() - 20));
    m_button->setText(actionText);
    m_action = std::move(action);
    setToolTip(details);
    setAccessibleName(text);
    setAccessibleDescription(details);
    raise();
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // Starting a running timer restarts it, so a new message gets its full time.
    m_lifetime.start(lifetime);
}

QString Notice::text() const
{
    return accessibleName();
}

void Notice::expire()
{
    // Not from under the pointer or the keyboard: it goes a moment after they leave.
    if (underMouse() || isAncestorOf(QApplication::focusWidget())) {
        // The timer is single-shot, so it must be started again; the check then repeats every
        // second until the notice can go.
        m_lifetime.start(std::chrono::seconds(1));
        return;
    }
    hide();
}

bool Notice::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The filter also sees events sent to objects that are not widgets, such as a QWindow, which
    // the cast below would misread.
    if (!isHidden() && watched->isWidgetType() &&
        (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
        auto* target = static_cast<QWidget*>(watched);
        const bool mine = target == this || isAncestorOf(target);
        const bool inWindow = target->window() == window();
        // Tab and Backtab leave the notice up, since they are how the keyboard reaches its button.
        const bool moving =
            type == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab ||
                                         static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab);
        if (inWindow && !mine && !moving)
            hide();
    }
    // The event goes on to its target, so the click that hides the notice still does its work
    // there.
    return QFrame::eventFilter(watched, event);
}

void Notice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Base));
    // A pen 1 wide is centred on its path, so the inset of 0.5 keeps the whole border inside the
    // widget: the left edge covers x 0 to 1.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

} // namespace quoralis
