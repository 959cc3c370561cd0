#include "platform/TLabel.h"
#include "tests/app/FormFixture.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <functional>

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

// Where the window system cuts the window to its outline (X11), every component is cut to it as
// well, so nothing beyond the outline is drawn wherever the window is shown.
TEST_F(WindowTest, ComponentsArePaintedOnlyInsideTheOutline)
{
    for (QWidget* child : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRegion mask = child->mask().isEmpty() ? QRegion(child->rect()) : child->mask();
        const QRegion painted = mask & child->rect();
        EXPECT_TRUE((painted.translated(child->pos()) - form->windowRgn()).isEmpty())
            << child->objectName().toStdString();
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

// The window's menu, as a right press on the background opens it: its entries by name.
QStringList windowMenuOpenedOn(QWidget* surface)
{
    QTest::mousePress(surface, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseRelease(surface, Qt::RightButton, {}, QPoint(10, 10));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList entries;
    for (QAction* action : menu ? menu->actions() : QList<QAction*>())
        if (!action->isSeparator())
            entries << action->text();
    return entries;
}

QAction* windowMenuEntry(const QString& text)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    for (QAction* action : menu ? menu->actions() : QList<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

TEST_F(WindowTest, ARightClickOnTheBackgroundOffersMinimiseAndClose)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(windowMenuOpenedOn(form->text1), QStringList({"Minimise", "Close"}));
    windowMenuEntry("Minimise")->trigger();
    QApplication::activePopupWidget()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->isMinimized(); }));

    // Not on a button, which keeps its pressed and hover pictures for a right press.
    form->showNormal();
    EXPECT_EQ(windowMenuOpenedOn(form->ImageNext), QStringList());
    EXPECT_EQ(form->WizardStep, 0);

    // Close is Cancel: the window goes at once.
    ASSERT_TRUE(windowMenuOpenedOn(form->text1).contains("Close"));
    windowMenuEntry("Close")->trigger();
    EXPECT_FALSE(form->isVisible());
}

} // namespace
} // namespace quoralis::test

namespace quoralis::test {
namespace {

// The window on a compositor that only limits input to the outline (Wayland): it paints its own
// shape and asks the compositor to move it.
class CompositedWindowTest : public FormFixture {
protected:
    void SetUp() override
    {
        fake.windows.cutsAndPlaces = false;
        form = std::make_unique<TForm1>(fake.services);
    }
};

TEST_F(CompositedWindowTest, TheOutlineIsPaintedSmoothOnATransparentGround)
{
    EXPECT_TRUE(form->testAttribute(Qt::WA_TranslucentBackground));
    const QImage shot = form->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(760, 581));
    // Opaque exactly where the outline covers a pixel wholly: the edge pixels are left to its
    // anti-aliased curve, and nothing at all is drawn beyond it, not even the stamp templates
    // and fitted photos that lie at x = 660, nor the corners of the Make picture.
    const QRegion interior = form->componentClip();
    const QRegion edge = form->windowRgn() - interior;
    const QRegion beyond = QRegion(shot.rect()) - form->windowRgn();
    auto alphas = [&](const QRegion& region, const std::function<void(QPoint, int)>& check) {
        for (const QRect& rect : region)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    check(QPoint(x, y), qAlpha(shot.pixel(x, y)));
    };
    int failures = 0, edgePixels = 0;
    alphas(interior, [&](QPoint, int alpha) { failures += alpha != 255; });
    alphas(edge, [&](QPoint, int alpha) {
        failures += alpha == 255;
        edgePixels += alpha > 0;
    });
    alphas(beyond, [&](QPoint, int alpha) { failures += alpha >= 140; });
    EXPECT_EQ(failures, 0);
    EXPECT_GT(edgePixels, 100);
    for (QPoint outside : {QPoint(700, 100), QPoint(20, 560), QPoint(1, 1), QPoint(680, 30),
                           QPoint(461, 445), QPoint(630, 323)})
        EXPECT_EQ(qAlpha(shot.pixel(outside)), 0) << outside.x() << "," << outside.y();
    EXPECT_EQ(shot.pixel(20, 200), qRgb(225, 232, 223));
    EXPECT_EQ(shot.pixel(440, 170), qRgb(50, 59, 58));
}

TEST_F(CompositedWindowTest, ADragIsHandedToTheCompositorOncePerPress)
{
    form->show();
    const QPoint placed = form->pos();
    auto press = [&](QWidget* on) { QTest::mousePress(on, Qt::LeftButton, {}, QPoint(10, 10)); };
    auto release = [&](QWidget* on) {
        QTest::mouseRelease(on, Qt::LeftButton, {}, QPoint(10, 10));
    };
    fake.pointer.left = true;

    press(form->Shape1);
    form->FormMouseMove(form->Shape1, {}, 15, 17);
    form->FormMouseMove(form->Shape1, {}, 30, 30);
    EXPECT_EQ(fake.windows.systemMoves, 1);
    release(form->Shape1);

    // Right after a load the first move is skipped; the next one starts the drag.
    form->SkipNextDrag = true;
    press(form->text1);
    form->FormMouseMove(form->text1, {}, 15, 17);
    EXPECT_EQ(fake.windows.systemMoves, 1);
    EXPECT_FALSE(form->SkipNextDrag);
    form->FormMouseMove(form->text1, {}, 16, 17);
    EXPECT_EQ(fake.windows.systemMoves, 2);
    release(form->text1);

    // A press on a control drags nothing; nor does a move with the left button up.
    press(form->ImageNext);
    QTest::mouseMove(form->ImageNext, QPoint(20, 12));
    release(form->ImageNext);
    fake.pointer.left = false;
    form->FormMouseMove(form.get(), {}, 50, 50);
    EXPECT_EQ(fake.windows.systemMoves, 2);
    // The compositor moves the window; the program never places it itself.
    EXPECT_EQ(form->pos(), placed);
}

TEST_F(CompositedWindowTest, MoveFromTheWindowMenuHandsTheNextPressToTheCompositor)
{
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(windowMenuOpenedOn(form->Shape1), QStringList({"Minimise", "Move", "Close"}));
    windowMenuEntry("Move")->trigger();
    QApplication::activePopupWidget()->close();
    EXPECT_TRUE(form->systemMoveArmed());
    // The press lands on Next, which it moves instead of clicking.
    QTest::mouseClick(form->ImageNext, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(fake.windows.systemMoves, 1);
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_FALSE(form->systemMoveArmed());
    QTest::mouseClick(form->ImageNext, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(form->WizardStep, 1) << "the next press clicks again";
}

} // namespace
} // namespace quoralis::test
