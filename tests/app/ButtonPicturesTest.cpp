/*
 * Sends mouse events to the form's window and checks which picture each button shows and whether
 * the wizard step changes. Most tests first move over Shape1, the background, because a button
 * shows its hover picture only after that. The helpers aim at the centre of a component, so a
 * release can be sent to a different place from the press.
 */
#include "tests/app/FormFixture.h"

namespace quoralis::test {
namespace {

// Real mouse input through the window, so that the topmost component gets each event, a press
// captures the mouse, and double-clicks are recognised as on a desktop.
class ButtonPicturesTest : public FormFixture {
protected:
    void SetUp() override
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QPoint at(QWidget* component) const
    {
        // Mapped to the form's coordinates, since the events are sent to its window and not to the
        // component.
        return component->mapTo(form.get(), component->rect().center());
    }
    void moveOver(QWidget* component) { QTest::mouseMove(form->windowHandle(), at(component)); }
    void press(QWidget* component, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(form->windowHandle(), button, {}, at(component));
    }
    void release(QWidget* component, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(form->windowHandle(), button, {}, at(component));
    }
};

TEST_F(ButtonPicturesTest, NoHoverUntilThePointerHasCrossedTheBackground)
{
    moveOver(form->ImageNext);
    // The pointer is on the button but has not yet been over the background, so the normal picture
    // stays.
    EXPECT_TRUE(shows(form->ImageNext, form->btnNext));
    moveOver(form->Shape1);
    moveOver(form->ImageNext);
    EXPECT_TRUE(shows(form->ImageNext, form->btnNextOn));
    moveOver(form->Shape1);
    EXPECT_TRUE(shows(form->ImageNext, form->btnNext));
}

TEST_F(ButtonPicturesTest, AClickShowsPressedThenHoverAndActsOnce)
{
    moveOver(form->Shape1);
    press(form->ImageNext);
    EXPECT_TRUE(shows(form->ImageNext, form->btnNextClick));
    moveOver(form->ImageNext); // held down: stays pressed
    EXPECT_TRUE(shows(form->ImageNext, form->btnNextClick));
    release(form->ImageNext);
    EXPECT_TRUE(shows(form->ImageNext, form->btnNextOn));
    EXPECT_EQ(form->WizardStep, 1);
}

TEST_F(ButtonPicturesTest, SlidingOffOrTheRightButtonClicksNothing)
{
    moveOver(form->Shape1);
    press(form->ImageNext);
    moveOver(form->Shape1); // captured by Next: the background does not reset it
    // The release lands on the background but is delivered to Next, which returns to its hover
    // picture without clicking.
    release(form->Shape1);
    EXPECT_TRUE(shows(form->ImageNext, form->btnNextOn));
    EXPECT_EQ(form->WizardStep, 0);

    // The right button changes the pictures like the left one, yet the step must stay at 0.
    press(form->ImageNext, Qt::RightButton);
    EXPECT_TRUE(shows(form->ImageNext, form->btnNextClick));
    release(form->ImageNext, Qt::RightButton);
    EXPECT_TRUE(shows(form->ImageNext, form->btnNextOn));
    EXPECT_EQ(form->WizardStep, 0);
}

TEST_F(ButtonPicturesTest, ADoubleClickOnNextMovesOneStep)
{
    moveOver(form->Shape1);
    // If both presses counted as clicks, the wizard would end at step 2.
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at(form->ImageNext));
    EXPECT_EQ(form->WizardStep, 1);
}

TEST_F(ButtonPicturesTest, BackAndNextResetEachOther)
{
    // Back is inactive at step 0, so the test needs step 1 to have both buttons live.
    next();
    moveOver(form->Shape1);
    moveOver(form->ImageNext);
    // The pointer goes straight from one button to the other, so the background plays no part in
    // the reset.
    moveOver(form->ImageBack);
    EXPECT_TRUE(shows(form->ImageBack, form->btnBackOn));
    EXPECT_TRUE(shows(form->ImageNext, form->btnNext));
    moveOver(form->ImageNext);
    EXPECT_TRUE(shows(form->ImageNext, form->btnNextOn));
    EXPECT_TRUE(shows(form->ImageBack, form->btnBack));

    // At step 2 the inactive Next stands beside Back and resets it.
    next();
    moveOver(form->ImageBack);
    moveOver(form->btnNextGray);
    EXPECT_TRUE(shows(form->ImageBack, form->btnBack));
}

TEST_F(ButtonPicturesTest, TheInactiveBackResetsNextAtStepZero)
{
    moveOver(form->Shape1);
    moveOver(form->ImageNext);
    // The inactive picture takes over the background's role here: entering it is enough to end the
    // hover on Next.
    moveOver(form->btnBackGray);
    EXPECT_TRUE(shows(form->ImageNext, form->btnNext));
}

} // namespace
} // namespace quoralis::test
