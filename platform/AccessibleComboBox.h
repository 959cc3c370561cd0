#pragma once

#include <QAccessibleWidget>

namespace quoralis {

class TCustomComboBox;

// A drop-down list as assistive technology sees it. As Qt does on Linux, the closed box is named
// by its selected row, here by the row's accessible text where it has one (a colour's name, where
// the row shows only a swatch); the list's rows are its child; its label is related to it.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(TCustomComboBox* combo);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    TCustomComboBox* combo() const;
};

} // namespace quoralis
