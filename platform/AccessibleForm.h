#pragma once

#include <QAccessibleWidget>

namespace quoralis {

class TForm;

// The shaped window as assistive technology sees it: a window named by its title whose children
// are the components a user can meet, without those that are only part of the look or never seen.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(TForm* form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QWidgetList listedChildren() const;
};

} // namespace quoralis
