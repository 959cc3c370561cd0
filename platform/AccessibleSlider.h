#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace quoralis {

class TRxSlider;

// The picture slider as assistive technology sees it: a slider with its value and range, which a
// screen reader can also set.
class AccessibleSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSlider(TRxSlider* slider);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TRxSlider* slider() const;
};

} // namespace quoralis
