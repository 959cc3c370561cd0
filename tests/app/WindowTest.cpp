#include "platform/TLabel.h"
#include "tests/app/FormFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

namespace quoralis::test {
namespace {

using WindowTest = FormFixture;

TEST_F(WindowTest, StartsAtStepZeroWithItsComponentsInPlace)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Quoralis"));
    EXPECT_EQ(form->size(), QSize(760, 581));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(seen(), sorted({"Shape1", "imgTop", "text1", "ImageChoose", "ImageHelp",
                              "btnBackGray", "ImageNext", "ImageCancel", "btnBottomOff"}));
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_EQ(form->Image2->geometry(), QRect(300, 82, 290, 165));
    EXPECT_EQ(form->Image2->picture().Width(), 580);
    EXPECT_EQ(form->Image2->picture().Height(), 330);
    // The Make picture is centred in its larger component.
    EXPECT_EQ(form->btnBottomOff->pictureRect(), QRect(4, 3, 171, 123));
    // The caption waits, hidden, in its start font and place.
    EXPECT_FALSE(form->Label1->Visible());
    EXPECT_EQ(form->Label1->pos(), QPoint(376, 91));
    EXPECT_EQ(form->Label1->height(), 16);
}

TEST_F(WindowTest, OutlineIsTheUnionOfTheBodyAndTheMakeLobe)
{
    const QRegion& outline = form->windowRgn();
    struct Case {
        QPoint point;
        bool inside;
    } cases[] = {
        {{300, 200}, true},  {{0, 0}, false},     {{25, 0}, true},     {{606, 200}, true},
        {{607, 200}, false}, {{700, 100}, false}, {{20, 560}, false},  {{547, 454}, true},
        {{547, 455}, false}, {{649, 380}, true},  {{650, 380}, false}, {{640, 320}, false},
        {{0, 386}, false},   {{5, 384}, false},   {{30, 380}, true},   {{547, 305}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outline.contains(c.point), c.inside) << c.point.x() << "," << c.point.y();
}

TEST_F(WindowTest, DraggingTheBackgroundMovesTheWindowButNotRightAfterALoad)
{
    form->move(100, 100);
    form->FormMouseDown(form->Shape1, mbLeft, {}, 10, 10);
    fake.pointer.left = true;
    form->FormMouseMove(form->Shape1, {}, 15, 17);
    EXPECT_EQ(form->pos(), QPoint(105, 107));

    form->SkipNextDrag = true;
    form->FormMouseMove(form->Shape1, {}, 30, 30);
    EXPECT_EQ(form->pos(), QPoint(105, 107));
    EXPECT_FALSE(form->SkipNextDrag);
    form->FormMouseMove(form->Shape1, {}, 11, 10);
    EXPECT_EQ(form->pos(), QPoint(106, 107));

    // Moving with only the right button held moves nothing.
    fake.pointer.left = false;
    form->FormMouseDown(form->Shape1, mbRight, {}, 0, 0);
    form->FormMouseMove(form->Shape1, {}, 50, 50);
    EXPECT_EQ(form->pos(), QPoint(106, 107));
    EXPECT_EQ(form->WindowAnchorX, 0);
}

// Presses a widget at (10, 10) and moves the pointer 5 right and 7 down with the left button held.
void pressAndMove(QWidget* widget)
{
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(15, 17), Qt::NoButton);
}

TEST_F(WindowTest, TheBackgroundAndItsPicturesDragTheWindowButControlsDoNot)
{
    fake.pointer.left = true;
    for (QWidget* surface :
         std::initializer_list<QWidget*>{form.get(), form->Shape1, form->imgTop, form->text1,
                                         form->Image2, form->btnBottomOff}) {
        form->move(100, 100);
        pressAndMove(surface);
        EXPECT_EQ(form->pos(), QPoint(105, 107)) << surface->objectName().toStdString();
    }
    for (QWidget* control : std::initializer_list<QWidget*>{form->bleedRb, form->BorderRb,
                                                            form->dot1, form->ImageNext}) {
        form->move(100, 100);
        pressAndMove(control);
        EXPECT_EQ(form->pos(), QPoint(100, 100)) << control->objectName().toStdString();
    }
}

TEST_F(WindowTest, CancelAndClosingEndTheEventLoop)
{
    for (auto end : {+[](TForm1& f) { f.ImageCancelClick(); }, +[](TForm1& f) { f.close(); }}) {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(5000);
        QTimer::singleShot(0, form.get(), [&] { end(*form); });
        EXPECT_EQ(QApplication::exec(), 0);
    }
}

} // namespace
} // namespace quoralis::test
