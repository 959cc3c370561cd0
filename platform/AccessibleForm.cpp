/*
 * Filters the window's direct children and numbers those that remain. The three overrides share
 * listedChildren(), which keeps count, index and lookup consistent: with children A, hidden B and
 * C, the count is 2 and C has index 1.
 */
#include "platform/AccessibleForm.h"

#include "platform/Accessibility.h"
#include "platform/TForm.h"

namespace quoralis {

AccessibleForm::AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

QWidgetList AccessibleForm::listedChildren() const
{
    QWidgetList listed;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Child windows, such as dialogs, are separate top-level windows and not part of this
        // one's contents.
        if (child && !child->isWindow() && !hiddenFromAssistiveTechnology(child))
            listed << child;
    }
    return listed;
}

int AccessibleForm::childCount() const
{
    return int(listedChildren().size());
}

QAccessibleInterface* AccessibleForm::child(int index) const
{
    const QWidgetList listed = listedChildren();
    if (index < 0 || index >= listed.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(listed.at(index));
}

int AccessibleForm::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    // An object that is not a listed widget gives -1.
    return int(listedChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace quoralis
