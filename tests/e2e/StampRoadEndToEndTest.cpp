#include "tests/e2e/XvfbSession.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

constexpr QRgb panel = qRgb(50, 59, 58);
constexpr QRgb whiteBorderSurround = qRgb(49, 57, 57);
constexpr QRgb captionBlue = qRgb(2, 2, 254); // palette colour 13

// The whole road of one stamp in the real program, through the real dialogs.
class StampRoadEndToEndTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    XvfbSession session;
    QPoint origin;

    void SetUp() override
    {
        ASSERT_TRUE(session.running()) << "Xvfb did not start";
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QUORALIS_CORPUS_DIR") +
                                    "/libjpeg-turbo/testimages/testorig.jpg",
                                folder.filePath("photo.jpg")));
        ASSERT_TRUE(session.startProgram(folder.path()));
        origin = session.windowPosition("^Quoralis$");
    }

    QPoint screen(int x, int y) const { return origin + QPoint(x, y); }
    QRgb at(int x, int y) { return session.pixel(origin.x() + x, origin.y() + y); }
    void clickAt(int x, int y) { session.click(origin.x() + x, origin.y() + y); }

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

    // One key pressed several times over.
    void pressTimes(const QString& key, int times)
    {
        QStringList arguments{"key", "--delay", "40"};
        for (int i = 0; i < times; ++i)
            arguments << key;
        session.xdotool(arguments);
        XvfbSession::settle();
    }

    // How many pixels of a window rectangle have the colour.
    int count(const QRect& local, QRgb colour)
    {
        const QImage shot = session.screenshot();
        int n = 0;
        for (int y = local.top(); y <= local.bottom(); ++y)
            for (int x = local.left(); x <= local.right(); ++x)
                n += shot.pixel(origin.x() + x, origin.y() + y) == colour;
        return n;
    }
};

TEST_F(StampRoadEndToEndTest, ChooseStyleAndMakeAStamp)
{
    // Step 0: choose the photo in the real dialog; the preview shows it.
    clickAt(32 + 81, 283 + 16);
    answerDialog("^Open$|^Quoralis$", folder.filePath("photo.jpg"));
    ASSERT_TRUE(XvfbSession::waitFor([&] { return at(445, 164) != panel; }))
        << "the preview did not appear";

    // Step 1: the white-border stamp, then the bleed stamp.
    clickAt(210 + 40, 341 + 16);
    EXPECT_TRUE(XvfbSession::waitFor([&] { return at(300, 82) == whiteBorderSurround; }));
    clickAt(32 + 100, 160 + 12);
    EXPECT_TRUE(XvfbSession::waitFor([&] { return at(300, 82) == panel; }));
    EXPECT_NE(at(445, 164), panel);

    // Step 2: type the caption, make it bigger with the keyboard, colour it, drag it.
    clickAt(210 + 40, 341 + 16);
    clickAt(40 + 100, 125 + 9);
    session.key("ctrl+a");
    session.type("HELLO");
    session.key("Tab");
    for (int i = 0; i < 6; ++i)
        session.key("Up");
    session.key("Tab");
    for (int i = 0; i < 13; ++i)
        session.key("Down");
    const QRect preview(300, 82, 290, 165);
    ASSERT_TRUE(XvfbSession::waitFor([&] { return count(preview, captionBlue) > 20; }))
        << "no blue caption over the preview";
    const QRect start(376, 91, 80, 24);
    session.drag(origin.x() + 390, origin.y() + 100, origin.x() + 430, origin.y() + 170);
    EXPECT_TRUE(XvfbSession::waitFor([&] { return count(start, captionBlue) == 0; }));
    EXPECT_GT(count(QRect(400, 150, 120, 60), captionBlue), 20);
    EXPECT_GT(count(preview, captionBlue), 20);

    // Make: a name typed without extension is saved as a .jpg marked 300 dpi.
    clickAt(456 + 4 + 85, 320 + 3 + 61);
    answerDialog("^Save your mark$", folder.filePath("mystamp"));
    const QString saved = folder.filePath("mystamp.jpg");
    ASSERT_TRUE(XvfbSession::waitFor([&] { return QFile(saved).size() > 1000; }))
        << "no stamp file";
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.left(20).toHex(' '),
              QByteArray("ff d8 ff e0 00 10 4a 46 49 46 00 01 01 01 01 2c "
                         "01 2c 00 00"));
    const QImage stamp = QImage::fromData(bytes, "JPEG");
    EXPECT_EQ(stamp.size(), QSize(580, 330));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "a temporary file was left";

    // Back at step 0 with the preview hidden.
    EXPECT_TRUE(XvfbSession::waitFor([&] { return at(445, 164) == panel; }));
    EXPECT_EQ(at(300, 82), panel);
}

TEST_F(StampRoadEndToEndTest, TheSameRoadWithTheKeyboardAlone)
{
    // Step 0: the open dialog by its shortcut.
    session.key("alt+c");
    answerDialog("^Open$|^Quoralis$", folder.filePath("photo.jpg"));
    ASSERT_TRUE(XvfbSession::waitFor([&] { return at(445, 164) != panel; }))
        << "the preview did not appear";

    // Step 1: Tab past Help to Next and press it; Up picks the bleed stamp.
    pressTimes("Tab", 2);
    session.key("Return");
    EXPECT_TRUE(XvfbSession::waitFor([&] { return at(300, 82) == whiteBorderSurround; }));
    session.key("Up");
    EXPECT_TRUE(XvfbSession::waitFor([&] { return at(300, 82) == panel; }));

    // Step 2: the caption box has the focus; style the caption and move it down.
    session.key("alt+n");
    session.key("ctrl+a");
    session.type("HELLO");
    pressTimes("alt+shift+Down", 6);
    session.key("Tab");
    pressTimes("Up", 6);
    session.key("Tab");
    pressTimes("Down", 13);
    ASSERT_TRUE(XvfbSession::waitFor([&] {
        return count(QRect(300, 140, 290, 100), captionBlue) > 20;
    })) << "no blue caption low in the preview";
    EXPECT_EQ(count(QRect(376, 91, 80, 24), captionBlue), 0);

    session.key("ctrl+s");
    answerDialog("^Save your mark$", folder.filePath("bykeys"));
    ASSERT_TRUE(XvfbSession::waitFor([&] {
        return QFile(folder.filePath("bykeys.jpg")).size() > 1000;
    })) << "no stamp file";
    EXPECT_EQ(QImage(folder.filePath("bykeys.jpg")).size(), QSize(580, 330));

    // Back at step 0, where Escape ends the program.
    EXPECT_TRUE(XvfbSession::waitFor([&] { return at(445, 164) == panel; }));
    session.key("Escape");
    EXPECT_EQ(session.waitForExit(), 0);
}

} // namespace
} // namespace quoralis::test
