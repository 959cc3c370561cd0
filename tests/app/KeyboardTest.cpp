/*
 * Sends synthetic key events to the form and checks where the focus lands, which wizard step is
 * current, which dialogs were asked for and where the focus ring is drawn. Keys go to whichever
 * widget holds the application's focus, so the window must be active before a key is sent, and
 * each key acts on the focus the last one left. Tests begin at step 0 and call next() to reach
 * steps 1 and 2. File dialogs and the quit question are answered by fake, whose records are read
 * back after the key.
 */
#include "caption/TColorCombo.h"
#include "platform/FocusMark.h"
#include "platform/TFontComboBox.h"
#include "platform/TLabel.h"
#include "platform/TRxSlider.h"
#include "raster/BmpEncoder.h"
#include "tests/app/FormFixture.h"

#include <QTemporaryDir>

namespace quoralis::test {
namespace {

// The window from the keyboard: shown and active, so that shortcuts and focus behave as on a
// desktop.
class KeyboardTest : public FormFixture {
protected:
    // Also called from a test body after it has replaced form, so it must work on whatever form
    // currently points to.
    void SetUp() override
    {
        form->show();
        form->activateWindow();
        // Activation may arrive later than the request; until then focusWidget() can be null and
        // keys would miss the control under test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void key(int keyCode, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Looked up again at each call, so a key follows the focus moved by the key before it.
        // With nothing focused the form itself receives the key.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, Qt::Key(keyCode), modifiers);
    }

    // The components Tab visits from the focused one round to it again.
    QStringList tabOrder()
    {
        // Each name is recorded before Tab is pressed, so the starting widget appears once and the
        // last name is the one Tab leaves to close the ring. Some widget must hold the focus on
        // entry. The limit of 40 ends the walk if the focus never returns; the overlong list then
        // fails the comparison.
        QStringList names;
        QWidget* const first = QApplication::focusWidget();
        for (int i = 0; i < 40; ++i) {
            names << QApplication::focusWidget()->objectName();
            key(Qt::Key_Tab);
            if (QApplication::focusWidget() == first)
                break;
        }
        return names;
    }

    QString focused() const
    {
        // No focus gives an empty name, so a comparison fails instead of dereferencing null.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
};

TEST_F(KeyboardTest, TabVisitsTheCaptionControlsFirstThenThePicturesInTheirPlaces)
{
    EXPECT_EQ(focused(), "ImageChoose");
    EXPECT_EQ(tabOrder(), QStringList({"ImageChoose", "ImageHelp", "ImageNext", "ImageCancel"}));
    next();
    form->BorderRb->setFocus();
    // The list begins wherever the focus is, so bleedRb, which comes just before BorderRb in the
    // ring, is reported last.
    EXPECT_EQ(tabOrder(), QStringList({"BorderRb", "ImageHelp", "ImageBack", "ImageNext",
                                       "ImageCancel", "bleedRb"}));
    // tabOrder() ended where it began, on BorderRb, which this step hides while it holds the
    // focus.
    next();
    EXPECT_EQ(focused(), "Edit1") << "the focus on a hidden option moves to the caption box";
    EXPECT_EQ(tabOrder(),
              QStringList({"Edit1", "ScrollBar1", "ColorBox1", "ComboBox1", "ImagePrint",
                           "ImageHelp", "ImageBack", "ImageCancel", "ImageBottom"}));
}

TEST_F(KeyboardTest, SpaceAndReturnPressTheFocusedPictureAsAClickDoes)
{
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), "ImageNext");
    key(Qt::Key_Return);
    EXPECT_EQ(form->WizardStep, 1);
    EXPECT_EQ(focused(), "ImageNext") << "Next stays under the focus at step 1";

    form->bleedRb->setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(form->stampKind(), StampKind::Bleed);
    EXPECT_TRUE(form->bleedRb->Checked());
    EXPECT_FALSE(form->BorderRb->Checked());

    // A press held down repeats, but clicks once; Back from step 1 hides itself.
    form->ImageBack->setFocus();
    // Only a press is sent, with no release, so reaching step 0 shows that the click does not wait
    // for one. The event after it carries the auto-repeat flag and goes straight to ImageBack,
    // wherever the focus is by then.
    QTest::keyPress(form->ImageBack, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(" "), true);
    QApplication::sendEvent(form->ImageBack, &repeat);
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_EQ(focused(), "ImageChoose");
    EXPECT_FALSE(form->bleedRb->Checked());
}

TEST_F(KeyboardTest, ShortcutsActOnlyWhereTheirButtonIsShown)
{
    struct Case {
        int step;
        int key;
        Qt::KeyboardModifiers modifiers;
        int stepAfter;
        int dialogsShown; // the open or save dialog
    };
    const Case cases[] = {
        {0, Qt::Key_B, Qt::AltModifier, 0, 0},     {0, Qt::Key_N, Qt::AltModifier, 1, 0},
        {0, Qt::Key_C, Qt::AltModifier, 0, 1},     {0, Qt::Key_O, Qt::ControlModifier, 0, 1},
        {0, Qt::Key_S, Qt::ControlModifier, 0, 0}, {1, Qt::Key_C, Qt::AltModifier, 1, 0},
        {1, Qt::Key_S, Qt::ControlModifier, 1, 0}, {1, Qt::Key_B, Qt::AltModifier, 0, 0},
        {1, Qt::Key_N, Qt::AltModifier, 2, 0},     {2, Qt::Key_N, Qt::AltModifier, 2, 0},
        {2, Qt::Key_S, Qt::ControlModifier, 2, 1}, {2, Qt::Key_B, Qt::AltModifier, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " key " << c.key);
        // Every case starts by returning to step 0 and walking forward, so the rows do not depend
        // on their order. Ctrl+S, for instance, opens no dialog at steps 0 and 1 and one dialog at
        // step 2.
        while (form->WizardStep > 0)
            back();
        for (int i = 0; i < c.step; ++i)
            next();
        // Cleared just before the key, so the count covers this shortcut alone.
        fake.fileDialogs.shown.clear();
        key(c.key, c.modifiers);
        EXPECT_EQ(form->WizardStep, c.stepAfter);
        EXPECT_EQ(int(fake.fileDialogs.shown.size()), c.dialogsShown);
    }
}

TEST_F(KeyboardTest, EscapeQuitsAtOnceOnlyWhenNothingWouldBeLost)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath("photo.bmp");
    writeFile(photo, BmpEncoder::encode(patternBitmap(64, 48)));
    struct Case {
        const char* what;
        int step;
        bool picture;
        bool asks;
    };
    const Case cases[] = {
        {"step 0 without a picture", 0, false, false},
        {"step 0 with a picture", 0, true, true},
        {"step 1", 1, false, true},
        {"step 2", 2, false, true},
    };
    for (const Case& c : cases) {
        for (bool confirmed : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (confirmed ? ", quit" : ", kept"));
            // A run that quits hides its form, so each of the eight runs gets a new one, shown and
            // activated by SetUp().
            form = std::make_unique<TForm1>(fake.services);
            SetUp();
            if (c.picture) {
                fake.fileDialogs.answers = {photo};
                form->ImageChooseClick();
                waitForLoad();
            }
            for (int i = 0; i < c.step; ++i)
                next();
            fake.confirmations.asked.clear();
            fake.confirmations.answer = confirmed;
            key(Qt::Key_Escape);
            EXPECT_EQ(fake.confirmations.asked,
                      c.asks ? QStringList{"Quit Quoralis? The stamp you are making has not been "
                                           "saved."}
                             : QStringList());
            // Without a question the form closes whatever the prepared answer is: step 0 without a
            // picture quits in both runs, while step 1 quits only when confirmed.
            const bool quit = !c.asks || confirmed;
            EXPECT_EQ(form->isVisible(), !quit);
            EXPECT_EQ(form->WizardStep, c.step);
        }
    }
}

TEST_F(KeyboardTest, EscapeInAnOpenListClosesTheListOnly)
{
    next();
    next();
    for (QComboBox* list : std::initializer_list<QComboBox*>{form->ComboBox1, form->ColorBox1}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // On the second pass a popup has just been closed, so the window is made active again
        // before the next list takes the focus.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        list->setFocus();
        list->showPopup();
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        // As the window system delivers it: to the window, which holds the keyboard.
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(fake.confirmations.asked, QStringList());
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(KeyboardTest, UpAndDownPickTheKindAtStepOneAndTheSizeAtStepTwo)
{
    next();
    form->BorderRb->setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(form->stampKind(), StampKind::Bleed);
    EXPECT_EQ(focused(), "bleedRb") << "the focus goes along with the kind";
    key(Qt::Key_Down);
    EXPECT_EQ(form->stampKind(), StampKind::WhiteBorder);
    EXPECT_EQ(focused(), "BorderRb");

    next();
    // The same key now belongs to the slider, and the kind chosen at step 1 must survive it.
    form->ScrollBar1->setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(form->ScrollBar1->Value(), 17);
    EXPECT_EQ(form->stampKind(), StampKind::WhiteBorder);
}

TEST_F(KeyboardTest, AltArrowsMoveTheCaptionFromItsBox)
{
    next();
    next();
    ASSERT_EQ(focused(), "Edit1");
    const QPoint start = form->Label1->pos();
    key(Qt::Key_Right, Qt::AltModifier);
    key(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->Label1->pos(), start + QPoint(1, 10));
    EXPECT_EQ(form->caption().left, start.x() + 1);
    // Twenty steps of 10 ask for 200 pixels upwards; the caption has to stop at 82 + 6 + 1 = 89.
    for (int i = 0; i < 20; ++i)
        key(Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->Label1->y(), 82 + 6 + 1) << "as far as a drag may go, no further";
    EXPECT_EQ(form->Edit1->text(), "TYPE YOUR CAPTION");
    key(Qt::Key_Left); // a plain arrow still moves the text cursor
    EXPECT_EQ(form->Label1->x(), start.x() + 1);
}

TEST_F(KeyboardTest, TheFocusMarkShowsOnlyWhileTheKeyboardIsInUse)
{
    // Held by reference, so each check reads the mark as it is at that moment.
    const FocusMark& mark = form->focusMark();
    EXPECT_EQ(mark.target(), nullptr) << "no mark before a key is pressed";
    key(Qt::Key_Tab);
    ASSERT_EQ(mark.target(), form->ImageHelp);
    const QRect help = form->ImageHelp->geometry();
    EXPECT_TRUE(mark.ring().contains(QPoint(help.center().x(), help.top() - 2)));
    EXPECT_FALSE(mark.ring().contains(help.topLeft()))
        << "round the button's ends, not its rectangle";

    // The click removes the mark but not the focus: the next Tab goes on from ImageHelp to
    // ImageNext.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(400, 30));
    EXPECT_EQ(mark.target(), nullptr);
    key(Qt::Key_Tab);
    EXPECT_EQ(mark.target(), form->ImageNext);

    // The size slider, the two lists and Print show their focus the same way.
    next();
    next();
    for (QWidget* input : std::initializer_list<QWidget*>{form->ScrollBar1, form->ColorBox1,
                                                          form->ComboBox1, form->ImagePrint}) {
        // The reason is given because setFocus() otherwise reports OtherFocusReason, not an
        // arrival by Tab.
        input->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(mark.target(), input) << input->objectName().toStdString();
        const QRect place = input->geometry();
        EXPECT_TRUE(mark.ring().contains(QPointF(place.center().x(), place.top() - 2)));
        // QRect's bottomRight() is the last pixel inside, so adding 0.5 gives the centres of two
        // opposite corner pixels. The ring must surround the control without covering them.
        for (QPointF inside : {QPointF(place.topLeft()) + QPointF(0.5, 0.5),
                               QPointF(place.bottomRight()) + QPointF(0.5, 0.5)})
            EXPECT_FALSE(mark.ring().contains(inside));
    }
}

} // namespace
} // namespace quoralis::test
