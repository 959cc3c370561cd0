/*
 * Forwards accessibility requests to the slider: reading goes to its value, limits and increment,
 * setting goes through SetValue(). Qt finds the numeric side by asking interface_cast() for the
 * value interface.
 */
#include "platform/AccessibleSlider.h"

#include "platform/Accessibility.h"
#include "platform/TRxSlider.h"

namespace quoralis {

AccessibleSlider::AccessibleSlider(TRxSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider)
{
}

TRxSlider* AccessibleSlider::slider() const
{
    return static_cast<TRxSlider*>(widget());
}

void* AccessibleSlider::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is needed because the value interface is the second base class: its address differs
    // from this, and a void* can no longer be adjusted by the caller.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleSlider::text(QAccessible::Text kind) const
{
    // The same number as currentValue(), for clients that read the value as text.
    if (kind == QAccessible::Value)
        return QString::number(slider()->Value());
    return QAccessibleWidget::text(kind);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
AccessibleSlider::relations(QAccessible::Relation match) const
{
    return QAccessibleWidget::relations(match) + labelRelations(widget(), match);
}

QVariant AccessibleSlider::currentValue() const
{
    return slider()->Value();
}

void AccessibleSlider::setCurrentValue(const QVariant& value)
{
    // A variant that cannot be converted to an integer arrives as 0.
    slider()->SetValue(value.toInt());
}

QVariant AccessibleSlider::maximumValue() const
{
    return slider()->MaxValue;
}

QVariant AccessibleSlider::minimumValue() const
{
    return slider()->MinValue;
}

QVariant AccessibleSlider::minimumStepSize() const
{
    return slider()->Increment;
}

} // namespace quoralis
