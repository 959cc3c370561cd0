/*
 * Maps a TControl's own fields to accessibility role, state and actions, reading them afresh at
 * each request. One test, pressable(), decides both whether the press action is offered and
 * whether it is carried out, so the two agree.
 */
#include "platform/AccessibleControl.h"

#include "platform/Accessibility.h"
#include "platform/TControl.h"

#include <QPointer>

namespace quoralis {

AccessibleControl::AccessibleControl(TControl* control) : QAccessibleWidget(control) {}

TControl* AccessibleControl::control() const
{
    return static_cast<TControl*>(widget());
}

QAccessible::Role AccessibleControl::role() const
{
    return control()->AccessibleRole;
}

bool AccessibleControl::pressable() const
{
    // Takes a button-like role, an active control and a click handler together; a picture without
    // a handler offers no press.
    const QAccessible::Role kind = role();
    return (kind == QAccessible::PushButton || kind == QAccessible::RadioButton) &&
           !control()->Inactive && control()->OnClick;
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::RadioButton) {
        state.checkable = true;
        state.checked = control()->Checked();
    }
    // Inactive is the control's own flag, so it is added to whatever the base class reports for
    // the widget.
    if (control()->Inactive)
        state.disabled = true;
    return state;
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (pressable())
        names.prepend(pressAction());
    return names;
}

void AccessibleControl::doAction(const QString& actionName)
{
    // Other actions, and a press that is not possible now, are left to the base class.
    if (actionName != pressAction() || !pressable()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The click runs once the request has been answered, as a dialog it opens would otherwise
    // keep the assistive technology waiting.
    QMetaObject::invokeMethod(
        control(),
        [target = QPointer<TControl>(control())] {
            // Checked again because the control may have been deleted, hidden, made inactive or
            // lost its handler since the request.
            if (target && target->isVisible() && !target->Inactive && target->OnClick)
                target->OnClick(target);
        },
        Qt::QueuedConnection);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleControl::relations(QAccessible::Relation match) const
{
    return QAccessibleWidget::relations(match) + labelRelations(widget(), match);
}

} // namespace quoralis
