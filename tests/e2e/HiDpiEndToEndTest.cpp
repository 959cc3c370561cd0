/*
 * Starts the real program on a private X server and judges it by the pixels on the screen and by
 * the stamp file it saves. Every test goes through start(), which records the window's corner in
 * origin; device(), and through it the clicks, crops and picture checks, needs that to have run.
 * Pictures are compared exactly with the artwork rendered at double size. The last test walks the
 * window from opening a photo to saving, then compares the file with a reference stamp.
 */
#include "assets/Artwork.h"
#include "tests/app/WindowStamp.h"
#include "tests/e2e/XvfbSession.h"
#include "tests/support/TestData.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

constexpr int scale = 2;
constexpr QRgb screenShowsThrough = qRgb(0, 0, 0);
constexpr QRgb whiteBorderSurround = qRgb(49, 57, 57);

// The real program at scale 2 on a private X server: the outline cut on device pixels, clicks
// that land where the buttons are drawn, artwork drawn at that resolution, and the stamp made at
// scale 1. Places are given in the window's own pixels and doubled here.
class HiDpiEndToEndTest : public ::testing::Test {
protected:
    XvfbSession session{QSize(1800, 1400)};
    QTemporaryDir folder;
    QPoint origin;

    // Returns void because the ASSERT macros leave with a plain return. origin is read last, once
    // the window is known to be up.
    void start(const QString& scaleFactor)
    {
        ASSERT_TRUE(session.running()) << "Xvfb did not start";
        ASSERT_TRUE(session.startProgram(folder.path(), scaleFactor))
            << "the window did not appear";
        origin = session.windowPosition("^Quoralis$");
    }

    // origin is already in device pixels, so only the local part is doubled: with the window at
    // (140, 118), local (210, 341) is (560, 800).
    QPoint device(QPoint local) const { return origin + scale * local; }
    void clickAt(int x, int y)
    {
        const QPoint at = device({x, y});
        session.click(at.x(), at.y());
    }
    // What the screen shows of a rectangle of the window.
    QImage shown(const QRect& local)
    {
        return session.screenshot().copy(QRect(device(local.topLeft()), scale * local.size()));
    }
    // The size comes from picture, in window pixels, and shown() doubles it back to the picture's
    // device size. Equality is exact in size, format and pixels, so artwork drawn small and
    // stretched would fail.
    bool showsPicture(QPoint place, const char* name)
    {
        const QImage picture = Artwork::image(QString::fromLatin1(name), scale);
        QImage expected = picture.convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(1);
        return shown(QRect(place, picture.deviceIndependentSize().toSize())) == expected;
    }

    // Answers a file dialog by typing a path into its name field.
    void answerDialog(const QString& title, const QString& path)
    {
        ASSERT_TRUE(XvfbSession::waitFor([&] { return session.windowPosition(title).x() >= 0; }))
            << "no dialog titled " << title.toStdString();
        XvfbSession::settle(500);
        session.key("ctrl+a");
        session.type(path);
        session.key("Return");
    }
};

TEST_F(HiDpiEndToEndTest, TheOutlineIsCutOnDevicePixelsAndTheArtworkIsSharp)
{
    start("2");
    // Centred on the screen's 900 × 700 window pixels.
    EXPECT_EQ(session.windowGeometry("^Quoralis$"),
              QRect(scale * ((900 - 760) / 2), scale * ((700 - 581) / 2), 1520, 1162));
    // Pairs of neighbours pin the edge: (547, 454) is in and (547, 455) out, (649, 380) in and
    // (650, 380) out. All four device pixels of a window pixel must agree.
    struct Case {
        QPoint local;
        bool inside;
    } cases[] = {
        {{700, 100}, false}, {{20, 560}, false}, {{1, 1}, false},     {{606, 2}, false},
        {{6, 6}, false},     {{7, 7}, true},     {{20, 200}, true},   {{547, 454}, true},
        {{547, 455}, false}, {{649, 380}, true}, {{650, 380}, false},
    };
    const QImage screen = session.screenshot();
    for (const Case& c : cases)
        for (QPoint part : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(screen.pixel(device(c.local) + part) != screenShowsThrough, c.inside)
                << c.local.x() << "," << c.local.y() << " + " << part.x() << "," << part.y();

    EXPECT_TRUE(showsPicture({210, 341}, "btnNext"));
    EXPECT_TRUE(showsPicture({32, 88}, "text1"));
    EXPECT_TRUE(showsPicture({32, 8}, "imgTop"));
}

TEST_F(HiDpiEndToEndTest, AFractionalScaleIsTakenAsTheNearestWholeOne)
{
    // 1.5 has to be rounded up to 2, or the doubled size and places below would not match.
    start("1.5");
    EXPECT_EQ(session.windowGeometry("^Quoralis$").size(), QSize(1520, 1162));
    EXPECT_TRUE(showsPicture({210, 341}, "btnNext"));
}

TEST_F(HiDpiEndToEndTest, ClicksLandAndTheStampIsTheOneMadeAtScaleOne)
{
    const QString photo = folder.filePath("photo.jpg");
    ASSERT_TRUE(QFile::copy(corpusPath("libjpeg-turbo/testimages/testorig.jpg"), photo));
    start("2");

    clickAt(32 + 81, 283 + 16);
    answerDialog("^Open$|^Quoralis$", photo);
    const QPoint preview = device({445, 164});
    ASSERT_TRUE(XvfbSession::waitFor([&] {
        return session.pixel(preview.x(), preview.y()) != qRgb(50, 59, 58);
    })) << "the preview did not appear";

    clickAt(210 + 40, 341 + 16);
    const QPoint surround = device({300, 82});
    EXPECT_TRUE(XvfbSession::waitFor(
        [&] { return session.pixel(surround.x(), surround.y()) == whiteBorderSurround; }));
    EXPECT_TRUE(showsPicture({128, 341}, "btnBack"));

    clickAt(210 + 40, 341 + 16);
    clickAt(456 + 4 + 85, 320 + 3 + 61);
    // The name is typed without an ending; the program is expected to add .jpg.
    answerDialog("^Save your mark$", folder.filePath("scale2"));
    const QString saved = folder.filePath("scale2.jpg");
    ASSERT_TRUE(XvfbSession::waitFor([&] { return QFile(saved).size() > 1000; })) << "no stamp";
    XvfbSession::settle(300);
    const QByteArray reference = referenceStamp(photo, folder.filePath("scale1.jpg"));
    ASSERT_FALSE(reference.isEmpty());
    EXPECT_TRUE(readFile(saved) == reference);
}

} // namespace
} // namespace quoralis::test
