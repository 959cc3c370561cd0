#include "app/TForm1.h"
#include "assets/Artwork.h"
#include "platform/TImage.h"
#include "tests/app/WindowStamp.h"
#include "tests/e2e/WestonSession.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestData.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace quoralis::test {
namespace {

WestonSession* weston = nullptr;

constexpr QRgb windowColour = qRgb(225, 232, 223);
constexpr QRgb panel = qRgb(50, 59, 58);
constexpr QRgb whiteBorderSurround = qRgb(49, 57, 57);
constexpr QSize outlineExtent(650, 455);

// The program on a private Weston, at the scale this run gives Weston (QUORALIS_WESTON_SCALE),
// watched through Weston's screenshots. Places are given in the window's own pixels.
class WaylandEndToEndTest : public ::testing::Test {
protected:
    const int scale = weston->scale();
    QTemporaryDir folder;
    QImage shot;
    QPoint origin;

    // Takes screenshots, letting this process's windows paint in between, until the condition
    // holds or ten seconds have passed; whether it held.
    bool waitForScreen(const std::function<bool()>& condition)
    {
        QElapsedTimer clock;
        clock.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            shot = weston->screenshot();
            if (!shot.isNull() && condition())
                return true;
            QThread::msleep(50);
        } while (clock.elapsed() < 10000);
        return false;
    }

    // Waits for one window of the outline's extent on the screen and takes its corner.
    bool waitForWindow()
    {
        return waitForScreen([&] {
            const QRect drawn = WestonSession::drawnArea(shot);
            origin = drawn.topLeft();
            return drawn.size() == scale * outlineExtent;
        });
    }

    QPoint device(QPoint local) const { return origin + scale * local; }
    QRgb at(int x, int y) const { return shot.pixel(device({x, y})); }
    // Whether every device pixel of a window pixel has the colour.
    bool wholly(QPoint local, QRgb colour) const
    {
        for (int y = 0; y < scale; ++y)
            for (int x = 0; x < scale; ++x)
                if (shot.pixel(device(local) + QPoint(x, y)) != colour)
                    return false;
        return true;
    }
    bool showsPicture(QPoint place, const char* name) const
    {
        QImage expected =
            Artwork::image(QString::fromLatin1(name), scale).convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(1);
        return shot.copy(QRect(device(place), expected.size())) == expected;
    }
};

TEST_F(WaylandEndToEndTest, TheProgramShowsItsOutlineAndNothingBeyondIt)
{
    QProcess program;
    QProcessEnvironment environment = weston->clientEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(".config"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(QUORALIS_BINARY), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    const bool shown = waitForWindow();
    program.kill();
    program.waitForFinished();
    // Nothing is drawn beyond the outline's extent: not the stamp templates and fitted photos
    // that lie at x = 660, nor anything at (700, 100) or (20, 560).
    ASSERT_TRUE(shown) << "drawn: " << WestonSession::drawnArea(shot).width() << " x "
                       << WestonSession::drawnArea(shot).height();

    // Within it, the corners and the notches between the body and the lobe show the desktop,
    // the square corners of the Make picture among them.
    for (QPoint outside : {QPoint(1, 1), QPoint(606, 2), QPoint(2, 452), QPoint(640, 320),
                           QPoint(440, 440), QPoint(461, 445), QPoint(630, 323)})
        EXPECT_TRUE(wholly(outside, WestonSession::background))
            << outside.x() << "," << outside.y();
    // The rounded corner is anti-aliased: its edge blends the window into the desktop.
    int blended = 0;
    for (int y = 0; y < 25 * scale; ++y)
        for (int x = 0; x < 25 * scale; ++x) {
            const QRgb pixel = shot.pixel(origin + QPoint(x, y));
            blended += pixel != WestonSession::background && pixel != windowColour;
        }
    EXPECT_GE(blended, 10 * scale);

    EXPECT_TRUE(wholly({20, 200}, windowColour));
    EXPECT_TRUE(wholly({440, 170}, panel));
    EXPECT_TRUE(showsPicture({210, 341}, "btnNext"));
    EXPECT_TRUE(showsPicture({29, 341}, "btnHelp"));
    EXPECT_TRUE(showsPicture({32, 283}, "btnChoose"));
}

// The headless compositor takes no input, so the window is driven through its handlers, with the
// file dialogs answered by the test's stand-ins.
TEST_F(WaylandEndToEndTest, TheWindowGoesFromAPictureToTheCaptionAndMakesTheSameStamp)
{
    const QString photo = folder.filePath("photo.jpg");
    ASSERT_TRUE(QFile::copy(corpusPath("libjpeg-turbo/testimages/testorig.jpg"), photo));
    FakeServices fake;
    fake.windows.cutsAndPlaces = false;
    TForm1 form(fake.services);
    form.show();
    ASSERT_TRUE(waitForWindow());
    EXPECT_TRUE(wholly({445, 164}, panel));

    fake.fileDialogs.answers = {photo};
    form.ImageChoose->OnClick(form.ImageChoose);
    EXPECT_TRUE(waitForScreen([&] { return at(445, 164) != panel; })) << "no preview";

    form.ImageNext->OnClick(form.ImageNext);
    EXPECT_TRUE(waitForScreen([&] { return wholly({300, 82}, whiteBorderSurround); }));
    EXPECT_TRUE(showsPicture({128, 341}, "btnBack"));
    EXPECT_TRUE(showsPicture({32, 160}, "bleedRb"));

    form.ImageNext->OnClick(form.ImageNext);
    EXPECT_TRUE(waitForScreen([&] { return showsPicture({210, 341}, "btnNextGray"); }));
    EXPECT_TRUE(showsPicture({32, 72}, "text3"));
    EXPECT_TRUE(wholly({34, 121}, qRgb(255, 255, 255))) << "the caption's white plate";

    fake.fileDialogs.answers = {folder.filePath("wayland.jpg")};
    form.ImageBottom->OnClick(form.ImageBottom);
    ASSERT_TRUE(fake.errors.messages.isEmpty()) << fake.errors.messages.join("\n").toStdString();
    const QByteArray reference = referenceStamp(photo, folder.filePath("reference.jpg"));
    ASSERT_FALSE(reference.isEmpty());
    EXPECT_TRUE(readFile(folder.filePath("wayland.jpg")) == reference);
    // Back at step 0, the word after Make shows where the stamp went.
    EXPECT_TRUE(waitForScreen([&] { return !wholly({40, 190}, windowColour); })) << "no word";
}

// The focus ring round Next, drawn by the window into its own buffer: smooth at the compositor's
// scale, outside the button, square where Back joins it.
TEST_F(WaylandEndToEndTest, TheFocusRingFollowsNextsOutlineAtTheCompositorsScale)
{
    FakeServices fake;
    fake.windows.cutsAndPlaces = false;
    TForm1 form(fake.services);
    form.show();
    ASSERT_TRUE(waitForWindow());
    // The headless compositor gives no window the keyboard: the window takes it, and a key
    // pressed in it puts the keyboard in use.
    QApplication::setActiveWindow(&form);
    form.ImageNext->setFocus(Qt::TabFocusReason);
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QCoreApplication::sendEvent(form.ImageNext, &shift);
    ASSERT_TRUE(waitForScreen([&] { return !wholly({250, 339}, windowColour); })) << "no ring";
    const QRgb ring = at(250, 339);
    for (QPoint on : {QPoint(250, 338), QPoint(250, 375), QPoint(207, 357), QPoint(292, 357)})
        EXPECT_TRUE(wholly(on, ring)) << on.x() << "," << on.y();
    for (QPoint off : {QPoint(250, 340), QPoint(250, 337), QPoint(294, 357)})
        EXPECT_FALSE(wholly(off, ring)) << off.x() << "," << off.y();
    // Up to where its round end begins the button is as its picture draws it.
    QImage next = Artwork::image(QStringLiteral("btnNext"), scale)
                      .convertToFormat(QImage::Format_RGB32)
                      .copy(0, 0, 64 * scale, 33 * scale);
    next.setDevicePixelRatio(1);
    EXPECT_TRUE(shot.copy(QRect(device({210, 341}), next.size())) == next)
        << "the ring crosses the button";
}

} // namespace
} // namespace quoralis::test

// The tests run as a client of a private Weston, started before the application connects.
int main(int argc, char** argv)
{
    using quoralis::test::WestonSession;
    if (!WestonSession::available()) {
        std::fprintf(stderr, "Weston is not installed: the Wayland tests are skipped\n");
        return 77;
    }
    const int scale = std::max(1, qEnvironmentVariableIntValue("QUORALIS_WESTON_SCALE"));
    WestonSession weston(scale);
    if (!weston.running()) {
        std::fprintf(stderr, "Weston did not start:\n%s\n", weston.log().constData());
        return 1;
    }
    quoralis::test::weston = &weston;
    qputenv("XDG_RUNTIME_DIR", weston.runtimeFolder().toLocal8Bit());
    qputenv("WAYLAND_DISPLAY", weston.socketName().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
