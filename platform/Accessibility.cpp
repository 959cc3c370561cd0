/*
 * Gives the program's own widgets their accessible interfaces and records, as dynamic properties
 * on the widgets, which are hidden and which label belongs to which control. Once the factory is
 * installed, Qt calls it with class names when an interface is wanted, so installation has to come
 * before those requests. Labels are stored as a pair of pointers, one on each widget, and
 * labelRelations() turns them into the relations Qt asks for.
 */
#include "platform/Accessibility.h"

#include "platform/AccessibleComboBox.h"
#include "platform/AccessibleControl.h"
#include "platform/AccessibleForm.h"
#include "platform/AccessibleSlider.h"
#include "platform/Notice.h"
#include "platform/TControl.h"
#include "platform/TCustomComboBox.h"
#include "platform/TForm.h"
#include "platform/TRxSlider.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace quoralis {

namespace {

constexpr char hiddenProperty[] = "quoralisHiddenFromAssistiveTechnology";
constexpr char labelProperty[] = "quoralisAccessibleLabel";
constexpr char labelledProperty[] = "quoralisLabelledControl";

// Called for each class of an object, the most derived first; the classes not named here get
// Qt's own interfaces.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    // The name comes from the meta-object because it includes the namespace. Subclasses of
    // TControl arrive here too, when Qt has climbed to this base class, so the cast holds.
    if (className == QLatin1String(TControl::staticMetaObject.className()))
        return new AccessibleControl(static_cast<TControl*>(object));
    if (className == QLatin1String(TForm::staticMetaObject.className()))
        return new AccessibleForm(static_cast<TForm*>(object));
    if (className == QLatin1String(TRxSlider::staticMetaObject.className()))
        return new AccessibleSlider(static_cast<TRxSlider*>(object));
    // A notification, which screen readers speak as it shows; an alert they leave unsaid until
    // the focus enters it.
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (className == QLatin1String(TCustomComboBox::staticMetaObject.className()))
        return new AccessibleComboBox(static_cast<TCustomComboBox*>(object));
    // Null sends Qt on to the next base class, and finally to its own interfaces.
    return nullptr;
}

QWidget* widgetProperty(const QWidget* widget, const char* name)
{
    // A property never set gives an invalid variant, which reads as null, so an unlabelled widget
    // needs no check by callers.
    return widget ? qobject_cast<QWidget*>(widget->property(name).value<QObject*>()) : nullptr;
}

} // namespace

void installAccessibility()
{
    // A local static is initialised on the first call only, so repeated calls do not install
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

void hideFromAssistiveTechnology(QWidget* widget)
{
    widget->setProperty(hiddenProperty, true);
}

bool hiddenFromAssistiveTechnology(const QWidget* widget)
{
    // An unset property reads as false: widgets count as visible unless marked.
    return widget->property(hiddenProperty).toBool();
}

void setAccessibleLabel(QWidget* control, QWidget* label)
{
    control->setProperty(labelProperty, QVariant::fromValue<QObject*>(label));
    label->setProperty(labelledProperty, QVariant::fromValue<QObject*>(control));
}

QWidget* accessibleLabelOf(const QWidget* control)
{
    return widgetProperty(control, labelProperty);
}

QWidget* labelledControlOf(const QWidget* label)
{
    return widgetProperty(label, labelledProperty);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
labelRelations(const QWidget* widget, QAccessible::Relation match)
{
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations;
    // Each relation says what the other widget is to this one: asked about a control with a label,
    // the first entry yields the label as Label, and the second is null and skipped.
    const std::pair<QWidget*, QAccessible::Relation> related[] = {
        {accessibleLabelOf(widget), QAccessible::Label},
        {labelledControlOf(widget), QAccessible::Labelled},
    };
    for (auto [other, relation] : related) {
        // match is a set of flags, so one query can ask for both directions.
        if (!other || !(match & relation))
            continue;
        if (QAccessibleInterface* otherInterface = QAccessible::queryAccessibleInterface(other))
            relations.append({otherInterface, relation});
    }
    return relations;
}

} // namespace quoralis
