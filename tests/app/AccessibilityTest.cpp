/*
 * Checks that the roles, names, descriptions, states, values and actions reported through Qt's
 * accessibility interfaces agree with the form's components. Each test starts with the form on
 * screen at step 0, moves through the wizard with next() and queries components through of().
 * Traffic is tested both ways: changes to the form must show up in the interfaces, and values or
 * presses sent through the interfaces must reach the form.
 */
#include "caption/TColorCombo.h"
#include "platform/TEdit.h"
#include "platform/TRxSlider.h"
#include "tests/app/FormFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>

namespace quoralis::test {
namespace {

// What assistive technology learns of the window through Qt's accessibility interfaces: the same
// tree a screen reader reads over AT-SPI.
class AccessibilityTest : public FormFixture {
protected:
    // Visibility is part of what the tests compare, so the window has to be exposed first. A fatal
    // failure here keeps the test body from running.
    void SetUp() override
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    static QAccessibleInterface* of(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }

    // "role: name" of each listed child of the window that is shown.
    QStringList shownChildren() const
    {
        // The result is sorted so that comparisons do not depend on the order of the children; the
        // expected lists pass through sorted() for the same reason.
        QStringList described;
        QAccessibleInterface* window = of(form.get());
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            // Components that are hidden at the current step can still be children of the window,
            // so they are filtered by state.
            if (child->state().invisible)
                continue;
            described << QStringLiteral("%1: %2").arg(roleName(child->role()),
                                                      child->text(QAccessible::Name));
        }
        described.sort();
        return described;
    }

    static QString roleName(QAccessible::Role role)
    {
        switch (role) {
        case QAccessible::PushButton:
            return "button";
        case QAccessible::RadioButton:
            return "radio";
        case QAccessible::StaticText:
            return "label";
        case QAccessible::Graphic:
            return "image";
        case QAccessible::EditableText:
            return "text";
        case QAccessible::Slider:
            return "slider";
        case QAccessible::ComboBox:
            return "combo";
        // A role without a word here appears as its number, so an unexpected one shows up in the
        // failed comparison instead of vanishing.
        default:
            return QString::number(role);
        }
    }
};

TEST_F(AccessibilityTest, EveryShownComponentHasItsRoleAndName)
{
    QAccessibleInterface* window = of(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Quoralis");
    // These three are expected at each of the three steps; the lists below add what belongs to one
    // step.
    const QStringList everyStep{"button: Cancel", "button: Help", "image: Quoralis"};

    EXPECT_EQ(shownChildren(),
              sorted(everyStep + QStringList{"button: Back", "button: Choose your picture",
                                             "button: Click to make", "button: Next",
                                             "label: Select the image file you wish to use"}));
    next();
    EXPECT_EQ(
        shownChildren(),
        sorted(everyStep + QStringList{"button: Back", "button: Click to make", "button: Next",
                                       "image: Stamp preview", "label: Choose the kind of stamp",
                                       "radio: Stamp with bleed picture",
                                       "radio: Stamp with white border"}));
    next();
    // The two combos are named by their current choice, a colour and a font face, so a different
    // default would change this list.
    EXPECT_EQ(shownChildren(),
              sorted(everyStep +
                     QStringList{"button: Back", "button: Click to make", "button: Next",
                                 "button: Print", "image: Stamp preview",
                                 "label: Enter and style your caption. When you’re done, click "
                                 "‘Click to Make Quoralis’",
                                 "label: Type your caption", "label: Choose a font",
                                 "label: Choose caption colour", "label: Type size",
                                 "label: TYPE YOUR CAPTION", "text: Caption", "slider: Type size",
                                 "combo: Black", "combo: Liberation Sans"}));
}

TEST_F(AccessibilityTest, WhatTheCaptionLeavesOffIsMutedAndSaidBesideTheBoxAndToScreenReaders)
{
    next();
    next();
    QLabel* const note = form->captionNote;
    EXPECT_FALSE(note->isVisible());
    // Emptied first, so that the box holds exactly the typed text and the count in the note can be
    // worked out from its length.
    form->Edit1->clear();
    const QString typed = QStringLiteral("THE HARBOUR OF THE OLD FISHING VILLAGE BY THE SEA");
    QTest::keyClicks(form->Edit1, typed);
    // How much fits depends on the font, so the kept length is read back rather than written as a
    // number. The two assertions make sure that something was left off and that it came from the
    // end.
    const qsizetype kept = form->caption().text.size();
    ASSERT_LT(kept, typed.size());
    ASSERT_TRUE(typed.startsWith(form->caption().text));
    const QString said = QStringLiteral("%1 characters do not fit").arg(typed.size() - kept);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), said);
    EXPECT_EQ(of(form->Edit1)->text(QAccessible::Description), said);
    // The part left off is drawn grey, the rest black.
    form->Edit1->setCursorPosition(0);
    const QImage box = form->Edit1->grab().toImage();
    int black = 0, grey = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            // Value is the largest of the three channels. A pixel of 20, 20, 20 counts as black,
            // 150, 150, 150 as grey, and white at 255 as neither. The totals are only compared
            // with lower bounds, because the exact number of glyph pixels depends on rendering.
            const QColor pixel = box.pixelColor(x, y);
            black += pixel.value() < 60;
            grey += pixel.red() == pixel.green() && pixel.value() >= 130 && pixel.value() <= 170;
        }
    EXPECT_GT(black, 100);
    EXPECT_GT(grey, 20);

    // Putting back just the text the caption kept leaves nothing over, so the note and the
    // description must both go.
    form->Edit1->setText(form->caption().text);
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(of(form->Edit1)->text(QAccessible::Description), QString());

    // A size the caption cannot take: the slider shows it, the caption keeps its own.
    QLabel* const sizeNote = form->sizeNote;
    form->ScrollBar1->SetValue(50);
    ASSERT_EQ(form->caption().font.Height, 16);
    EXPECT_TRUE(sizeNote->isVisible());
    EXPECT_EQ(sizeNote->text(), "Size 50 does not fit");
    EXPECT_EQ(of(form->ScrollBar1)->text(QAccessible::Description), "Size 50 does not fit");
    // Returning the slider to 16, the size the caption still has, ends the disagreement and clears
    // the note.
    form->ScrollBar1->SetValue(16);
    EXPECT_FALSE(sizeNote->isVisible());
    back();
    EXPECT_FALSE(note->isVisible() || sizeNote->isVisible());
}

TEST_F(AccessibilityTest, StatesFollowTheWizard)
{
    EXPECT_TRUE(of(form->btnBackGray)->state().disabled) << "Back is unavailable at step 0";
    EXPECT_FALSE(of(form->ImageNext)->state().disabled);
    EXPECT_TRUE(of(form->ImageNext)->state().focusable);
    next();
    QAccessibleInterface* bleed = of(form->bleedRb);
    QAccessibleInterface* border = of(form->BorderRb);
    // The border choice is the one checked at first. Clicking the other must both set it and clear
    // this one, since the two exclude each other.
    EXPECT_TRUE(border->state().checkable);
    EXPECT_TRUE(border->state().checked);
    EXPECT_FALSE(bleed->state().checked);
    form->bleedRbClick();
    EXPECT_TRUE(bleed->state().checked);
    EXPECT_FALSE(border->state().checked);

    next();
    QAccessibleValueInterface* size = of(form->ScrollBar1)->valueInterface();
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->currentValue().toInt(), 16);
    EXPECT_EQ(size->minimumValue().toInt(), 5);
    EXPECT_EQ(size->maximumValue().toInt(), 50);
    // Here the change goes the other way: a value set through the interface must move the slider
    // itself, which then reports it as text.
    size->setCurrentValue(20);
    EXPECT_EQ(form->ScrollBar1->Value(), 20);
    EXPECT_EQ(of(form->ScrollBar1)->text(QAccessible::Value), "20");

    // The labels under the controls are related to them.
    const auto labels = of(form->ColorBox1)->relations(QAccessible::Label);
    // Each entry pairs an interface with its relation. The size is asserted first because front()
    // needs a non-empty list.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), form->imgColor);
}

TEST_F(AccessibilityTest, TheColourRowsAreNamedByTheirColourNotTheirText)
{
    next();
    next();
    QAccessibleInterface* combo = of(form->ColorBox1);
    // The list of rows is the combo's only child while closed, and its rows run from 0 to 22.
    ASSERT_EQ(combo->childCount(), 1);
    QAccessibleInterface* list = combo->child(0);
    ASSERT_EQ(list->childCount(), 23);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Black");
    EXPECT_EQ(list->child(10)->text(QAccessible::Name), "Maroon");
    EXPECT_EQ(list->child(22)->text(QAccessible::Name), "Custom colour");
    // Row 10 is named Maroon above although its item text says something else, which proves that
    // the name is not taken from the text.
    EXPECT_EQ(form->ColorBox1->itemText(10), "Custom....");

    // Choosing another row changes the combo's name, while its description goes on saying what the
    // combo is for.
    form->ColorBox1->SetItemIndex(13);
    EXPECT_EQ(combo->text(QAccessible::Name), "Blue");
    EXPECT_EQ(combo->text(QAccessible::Description), "Caption colour");
}

TEST_F(AccessibilityTest, PressingAButtonClicksItOnceTheRequestIsAnswered)
{
    QAccessibleActionInterface* nextButton = of(form->ImageNext)->actionInterface();
    ASSERT_NE(nextButton, nullptr);
    ASSERT_TRUE(nextButton->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The action only queues the click: the step is still 0 when doAction returns, and becomes 1
    // once pending events have been processed.
    nextButton->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(form->WizardStep, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->WizardStep, 1);

    QAccessibleActionInterface* bleed = of(form->bleedRb)->actionInterface();
    bleed->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->stampKind(), StampKind::Bleed);

    // The inactive picture must not even offer the press action, so there is nothing for a client
    // to invoke.
    EXPECT_FALSE(of(form->btnBottomOff)
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()))
        << "the inactive Make cannot be pressed";
}

} // namespace
} // namespace quoralis::test
