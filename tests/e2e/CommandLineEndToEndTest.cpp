#include "tests/e2e/XvfbSession.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace quoralis::test {
namespace {

// The real program started with arguments, as a file manager's "Open with" or a shell starts it.
class CommandLineEndToEndTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    // Runs the program to its end without any display; its exit code and standard output.
    std::pair<int, QString> runWithoutDisplay(const QStringList& arguments)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORALIS_BINARY), arguments);
        if (!program.waitForFinished(10000) || program.exitStatus() != QProcess::NormalExit)
            return {-1, {}};
        return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput())};
    }
};

TEST_F(CommandLineEndToEndTest, HelpVersionAndMistakesNeedNoDisplay)
{
    const auto [versionCode, version] = runWithoutDisplay({"--version"});
    EXPECT_EQ(versionCode, 0);
    EXPECT_TRUE(version.startsWith("quoralis ")) << version.toStdString();
    const auto [helpCode, help] = runWithoutDisplay({"--help"});
    EXPECT_EQ(helpCode, 0);
    EXPECT_TRUE(help.contains("PHOTO")) << help.toStdString();
    // Mistakes are found before the window system is needed.
    for (const QStringList& mistake : {QStringList{"--bogus"}, QStringList{"--version", "extra"},
                                       QStringList{"a.jpg", "-platform"}})
        EXPECT_EQ(runWithoutDisplay(mistake).first, 2) << mistake.join(' ').toStdString();
}

// Red above, blue below: what the preview must show of the test's photos.
QImage redAboveBlue()
{
    QImage upright(580, 330, QImage::Format_RGB888);
    upright.fill(Qt::blue);
    QPainter(&upright).fillRect(0, 0, 580, 165, Qt::red);
    return upright;
}

// Starts the program on the photo and checks that the preview shows it red above blue.
void expectPreviewRedAboveBlue(const QString& folder, const QString& photo)
{
    XvfbSession session;
    ASSERT_TRUE(session.running()) << "Xvfb did not start";
    ASSERT_TRUE(session.startProgram(folder, "1", {}, {photo}));
    const QPoint origin = session.windowPosition("^Quoralis$");
    // The preview is the stamp at half size, its top-left corner at (300, 82).
    const auto previewAt = [&](int x, int y) {
        return QColor(session.pixel(origin.x() + 300 + x, origin.y() + 82 + y));
    };
    ASSERT_TRUE(XvfbSession::waitFor([&] { return previewAt(60, 40).red() > 200; }))
        << "the preview shows " << previewAt(60, 40).name().toStdString();
    // Read sideways, the left half would be red and the right half blue.
    for (int x : {60, 230}) {
        EXPECT_GT(previewAt(x, 40).red(), 200) << x;
        EXPECT_LT(previewAt(x, 40).blue(), 60) << x;
        EXPECT_GT(previewAt(x, 125).blue(), 200) << x;
        EXPECT_LT(previewAt(x, 125).red(), 60) << x;
    }
}

TEST_F(CommandLineEndToEndTest, APhotoNamedOnTheCommandLineFillsThePreviewUpright)
{
    // Stored turned a quarter anticlockwise, as a phone held upright stores it, with the EXIF tag
    // that turns it back.
    const QString photo = folder.filePath("phone.jpg");
    ASSERT_TRUE(redAboveBlue().transformed(QTransform().rotate(-90)).save(photo, nullptr, 95));
    ASSERT_EQ(
        QProcess::execute("exiftool", {"-q", "-overwrite_original", "-n", "-Orientation=6", photo}),
        0);
    expectPreviewRedAboveBlue(folder.path(), "phone.jpg");
}

// The program loads libheif only when it meets a HEIF picture.
TEST_F(CommandLineEndToEndTest, AHeicPhotoFillsThePreview)
{
    ASSERT_TRUE(redAboveBlue().save(folder.filePath("photo.png")));
    ASSERT_EQ(QProcess::execute("heif-enc", {"-q", "90", "-o", folder.filePath("photo.heic"),
                                             folder.filePath("photo.png")}),
              0);
    expectPreviewRedAboveBlue(folder.path(), "photo.heic");
}

TEST_F(CommandLineEndToEndTest, APhotoThatCannotBeReadShowsItsMessageOverTheWindow)
{
    const QString photo = folder.filePath("broken.png");
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    XvfbSession session;
    ASSERT_TRUE(session.running()) << "Xvfb did not start";
    ASSERT_TRUE(session.startProgram(folder.path(), "1", {}, {photo}));
    // The message box carries the program's name too: two windows of that name.
    EXPECT_TRUE(XvfbSession::waitFor([&] {
        return session.xdotool({"search", "--onlyvisible", "--name", "^Quoralis$"})
                   .split('\n', Qt::SkipEmptyParts)
                   .size() == 2;
    }));
}

TEST_F(CommandLineEndToEndTest, APhotoWhoseNameIsNotUtf8FillsThePreview)
{
    // "café.png" in Latin-1. A shell puts the name's own bytes in the program's arguments, which
    // QProcess, taking text, cannot.
    ASSERT_TRUE(redAboveBlue().save(folder.filePath("photo.png")));
    const QByteArray name = QFile::encodeName(folder.path()) + "/caf\xE9.png";
    ASSERT_EQ(
        ::rename(QFile::encodeName(folder.filePath("photo.png")).constData(), name.constData()), 0);
    XvfbSession session;
    ASSERT_TRUE(session.running()) << "Xvfb did not start";
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), session.displayName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), session.home());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session.home());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral("/bin/sh"), {"-c", "exec \"$0\" \"$(printf 'caf\\351.png')\"",
                                              QStringLiteral(QUORALIS_BINARY)});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(XvfbSession::waitFor(
        [&] { return session.windowPosition(QStringLiteral("^Quoralis$")).x() >= 0; }));
    const QPoint origin = session.windowPosition("^Quoralis$");
    const auto previewAt = [&](int x, int y) {
        return QColor(session.pixel(origin.x() + 300 + x, origin.y() + 82 + y));
    };
    EXPECT_TRUE(XvfbSession::waitFor([&] { return previewAt(60, 40).red() > 200; }))
        << "the preview shows " << previewAt(60, 40).name().toStdString();
    EXPECT_GT(previewAt(60, 125).blue(), 200);
    program.kill();
    program.waitForFinished();
    // Qt lists no name that is not UTF-8, so the temporary folder cannot remove it.
    EXPECT_EQ(::unlink(name.constData()), 0);
}

} // namespace
} // namespace quoralis::test
