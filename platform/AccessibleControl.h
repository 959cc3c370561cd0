#pragma once

#include <QAccessibleWidget>

namespace quoralis {

class TControl;

// A picture or label component as assistive technology sees it: the role the component is
// given, its checked state as an option, unavailable while it stands in for an inactive button,
// and a press action that clicks it.
class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(TControl* control);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    TControl* control() const;
    bool pressable() const;
};

} // namespace quoralis
