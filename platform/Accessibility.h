#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>

class QWidget;

namespace quoralis {

// Makes the program's own components known to assistive technology (screen readers): the
// pictures, the shaped window, the slider and the drop-down lists. Safe to call many times.
void installAccessibility();

// A component that is only part of the look, or never seen: assistive technology does not list
// it among the window's children.
void hideFromAssistiveTechnology(QWidget* widget);
bool hiddenFromAssistiveTechnology(const QWidget* widget);

// A picture that shows a control's label: assistive technology relates the two both ways.
void setAccessibleLabel(QWidget* control, QWidget* label);
QWidget* accessibleLabelOf(const QWidget* control);
QWidget* labelledControlOf(const QWidget* label);

// The label relations of a component, both ways, that match.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
labelRelations(const QWidget* widget, QAccessible::Relation match);

} // namespace quoralis
