/*
 * Watches the whole application's key and mouse presses to learn which is in use, and keeps a ring
 * around the focused control to match. A switch between the two, a move of the focus and a new
 * outline all lead to follow(), which looks the focused widget up in m_outlines and then places
 * this widget over the ring or hides it.
 */
#include "platform/FocusMark.h"

#include "platform/Accessibility.h"

#include <QApplication>
#include <QPainter>

namespace quoralis {

namespace {

constexpr qreal ringGap = 1;
constexpr qreal ringWidth = 2;

} // namespace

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

void FocusMark::setOutline(QWidget* control, const FocusOutline& outline)
{
    m_outlines.insert(control, outline);
    // Forgetting the target makes follow() build the ring again; for an unchanged target it keeps
    // the one it has.
    if (control == m_target)
        m_target = nullptr;
    follow();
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
    QWidget* const focused = QApplication::focusWidget();
    const auto outline = m_outlines.constFind(focused);
    // The control's pos() is relative to its parent, so the ring fits only when the mark has that
    // same parent.
    const bool marked = m_keyboardInUse && outline != m_outlines.constEnd() &&
                        focused->parentWidget() == parentWidget() && focused->isVisible();
    if (!marked) {
        m_target = nullptr;
        hide();
        return;
    }
    if (focused != m_target) {
        m_target = focused;
        const QPainterPath ring =
            focusRing(*outline, ringGap, ringWidth).translated(focused->pos());
        // A pixel more on every side for the anti-aliased edge.
        setGeometry(ring.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1));
        // Painting counts from the mark's own corner: for a control at x 40 whose outline starts
        // at 0, the ring starts at 37 and the mark at 36, so the ring is kept from x 1.
        m_ring = ring.translated(-pos());
    }
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(m_ring, palette().color(QPalette::Highlight));
}

} // namespace quoralis
