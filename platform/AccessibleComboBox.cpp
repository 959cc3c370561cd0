/*
 * Presents a combo box as an expandable control whose one child is its list view. State, texts and
 * children are read from the live widget at each request, so nothing here needs updating when the
 * selection changes. Opening and closing goes through the event loop instead of running inside
 * doAction().
 */
#include "platform/AccessibleComboBox.h"

#include "platform/Accessibility.h"
#include "platform/TCustomComboBox.h"

#include <QAbstractItemView>
#include <QPointer>

namespace quoralis {

AccessibleComboBox::AccessibleComboBox(TCustomComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{
}

TCustomComboBox* AccessibleComboBox::combo() const
{
    return static_cast<TCustomComboBox*>(widget());
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = combo()->view()->isVisible();
    return state;
}

QString AccessibleComboBox::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name || kind == QAccessible::Value) {
        const int row = combo()->currentIndex();
        // With no row selected, currentIndex() is -1 and the base class supplies the text.
        if (row >= 0) {
            const QString spoken = combo()->itemData(row, Qt::AccessibleTextRole).toString();
            return spoken.isEmpty() ? combo()->itemText(row) : spoken;
        }
    }
    return QAccessibleWidget::text(kind);
}

int AccessibleComboBox::childCount() const
{
    return 1;
}

QAccessibleInterface* AccessibleComboBox::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    // Compared by the underlying object, so any interface to the view counts as child 0, matching
    // child().
    return child && child->object() == combo()->view() ? 0 : -1;
}

QStringList AccessibleComboBox::actionNames() const
{
    // Both actions do the same thing in doAction(): they toggle the list.
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString& actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Opened once the request has been answered: the list takes the input while it is open.
    QMetaObject::invokeMethod(
        combo(),
        [target = QPointer<TCustomComboBox>(combo())] {
            // The combo may be deleted before the queued call runs; the QPointer is then null.
            if (!target)
                return;
            // Visibility is read when the call runs, not when it was requested, so two requests in
            // a row open the list and close it again.
            if (target->view()->isVisible())
                target->hidePopup();
            else
                target->showPopup();
        },
        Qt::QueuedConnection);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleComboBox::relations(QAccessible::Relation match) const
{
    return QAccessibleWidget::relations(match) + labelRelations(widget(), match);
}

} // namespace quoralis
