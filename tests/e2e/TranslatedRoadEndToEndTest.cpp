/*
 * Checks the built program in German, once as a window on an Xvfb screen and once as a command.
 * What it should say comes from the German catalogue and what it should draw from the German
 * artwork folder, so no German wording is spelled out here. The fixture starts the program with a
 * photo as its argument and waits for the preview, so its test begins at step 0 with the photo
 * chosen. Places are in the window's own coordinates; the origin, read once after the start, turns
 * them into screen ones, so the window must stay where it is.
 */
#include "tests/e2e/XvfbSession.h"
#include "tests/support/TestData.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// Compared exactly: (445, 164) has this colour until a preview covers it, and (300, 82) has it
// while the bleed stamp is chosen.
constexpr QRgb panel = qRgb(50, 59, 58);
const QDir germanArtwork(QStringLiteral(QUORALIS_ARTWORK_DIR "/de"));

// The real program on a German desktop: the pictures it shows are the German ones the generator
// drew, its dialogs are titled in German, and its stamp is the one the English program makes.
class TranslatedRoadEndToEndTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it, as the program works in that folder.
    XvfbSession session{QSize(900, 700)};
    QTranslator german;
    QPoint origin;

    void SetUp() override
    {
        // The catalogue is only asked for texts through translate(); it is not installed in the
        // test process.
        ASSERT_TRUE(german.load(QStringLiteral(QUORALIS_GERMAN_CATALOGUE)));
        ASSERT_TRUE(session.running()) << "Xvfb did not start";
        ASSERT_TRUE(QFile::copy(corpusPath("libjpeg-turbo/testimages/testorig.jpg"),
                                folder.filePath("photo.jpg")));
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        ASSERT_TRUE(session.startProgram(folder.path(), QStringLiteral("1"), environment,
                                         {folder.filePath("photo.jpg")}));
        origin = session.windowPosition("^Quoralis$");
        ASSERT_TRUE(XvfbSession::waitFor([&] { return at(445, 164) != panel; }))
            << "the preview did not appear";
    }

    QRgb at(int x, int y) { return session.pixel(origin.x() + x, origin.y() + y); }
    void clickAt(int x, int y) { session.click(origin.x() + x, origin.y() + y); }

    // Whether the window shows the generator's German picture of that name with its top-left
    // corner at the place given: the whole picture, or the part of it given.
    bool showsGerman(const QString& name, int left, int top, QRect part = QRect())
    {
        // Images are equal only if their formats are too, so the picture is converted before the
        // comparison.
        QImage picture =
            QImage(germanArtwork.filePath(name + ".png")).convertToFormat(QImage::Format_RGB32);
        if (part.isNull())
            part = picture.rect();
        // The part counts from the picture's own corner: QRect(20, 20, 130, 80) of a picture at
        // (460, 323) is read from (480, 343) in the window. Each call takes a new screenshot, so
        // it can be polled by waitFor.
        const QImage shown = session.screenshot().copy(part.translated(origin + QPoint(left, top)));
        return !picture.isNull() && shown == picture.copy(part);
    }

    QString inGerman(const char* context, const char* text) const
    {
        // An empty result means the catalogue lacks the text; the source text then stands in.
        const QString translated = german.translate(context, text);
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    }
};

TEST_F(TranslatedRoadEndToEndTest, GermanPicturesGermanDialogsAndTheSameStamp)
{
    EXPECT_TRUE(showsGerman("text1", 32, 88));
    EXPECT_TRUE(showsGerman("btnNext", 210, 341));
    // The oval's words; the window's outline cuts its corner.
    EXPECT_TRUE(showsGerman("btnBottomOff", 456 + 4, 320 + 3, QRect(20, 20, 130, 80)));

    clickAt(210 + 40, 341 + 16);
    ASSERT_TRUE(XvfbSession::waitFor([&] { return showsGerman("text2", 32, 88); }));
    EXPECT_TRUE(showsGerman("bleedRb", 32, 160));
    // Matches --kind bleed in the command below; the wait makes sure the choice has taken effect
    // before Next is clicked.
    clickAt(32 + 100, 160 + 12);
    ASSERT_TRUE(XvfbSession::waitFor([&] { return at(300, 82) == panel; }));
    clickAt(210 + 40, 341 + 16);
    ASSERT_TRUE(XvfbSession::waitFor([&] { return showsGerman("text3", 32, 72); }));
    EXPECT_TRUE(showsGerman("imgFont", 32, 208));
    EXPECT_TRUE(showsGerman("btnBack", 128, 341));

    clickAt(40 + 100, 125 + 9);
    session.key("ctrl+a");
    session.type("Hallo");
    clickAt(456 + 4 + 85, 320 + 3 + 61);
    // The title is searched for as a pattern, so any special characters in the translation are
    // escaped.
    const QString title = QStringLiteral("^%1$").arg(
        QRegularExpression::escape(inGerman("quoralis::TForm1", "Save your mark")));
    ASSERT_TRUE(XvfbSession::waitFor([&] { return session.windowPosition(title).x() >= 0; }))
        << "no save dialog titled " << title.toStdString();
    XvfbSession::settle(500);
    session.key("ctrl+a");
    session.type(folder.filePath("window.jpg"));
    session.key("Return");
    ASSERT_TRUE(XvfbSession::waitFor([&] { return QFile::exists(folder.filePath("window.jpg")); }));
    // That the file exists does not tell that its writing has ended, hence the pause before it is
    // read.
    XvfbSession::settle(500);

    // The same stamp from the English program, and its messages in German.
    QProcess command;
    command.setWorkingDirectory(folder.path());
    command.start(QStringLiteral(QUORALIS_BINARY), {"make", "--kind", "bleed", "--caption", "Hallo",
                                                    "-o", "command.jpg", "photo.jpg"});
    ASSERT_TRUE(command.waitForFinished(60000));
    ASSERT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    QFile window(folder.filePath("window.jpg")), made(folder.filePath("command.jpg"));
    ASSERT_TRUE(window.open(QIODevice::ReadOnly) && made.open(QIODevice::ReadOnly));
    // A plain comparison keeps a failure from printing the bytes of both files.
    EXPECT_TRUE(window.readAll() == made.readAll()) << "the German window made another stamp";
}

TEST(TranslatedCommandEndToEnd, TheCommandSpeaksGerman)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(QUORALIS_GERMAN_CATALOGUE)));
    QTemporaryDir folder;
    QFile text(folder.filePath("photo.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("no picture\n") > 0);
    text.close();
    QProcess command;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    // Both commands have to do their work without an X display.
    environment.remove(QStringLiteral("DISPLAY"));
    command.setProcessEnvironment(environment);
    command.setWorkingDirectory(folder.path());
    command.start(QStringLiteral(QUORALIS_BINARY), {"make", "-q", "photo.png"});
    ASSERT_TRUE(command.waitForFinished(60000));
    EXPECT_EQ(command.exitCode(), 1);
    // The message names the photo by its path; what stands before and after it is German.
    const QString message =
        german.translate("AppError", "Cannot read the picture %1: it is damaged or not a %2 file.")
            .replace(QStringLiteral("%2"), QStringLiteral("PNG"));
    // An empty text would be found in any output, so a missing translation must stop the test
    // here.
    ASSERT_FALSE(message.isEmpty());
    const QString errors = QString::fromLocal8Bit(command.readAllStandardError());
    for (const QString& part : message.split(QStringLiteral("%1")))
        EXPECT_TRUE(errors.contains(part)) << part.toStdString() << " in " << errors.toStdString();

    command.start(QStringLiteral(QUORALIS_BINARY), {"--help"});
    ASSERT_TRUE(command.waitForFinished(60000));
    const QString usage = german.translate("CommandLine", "Usage: %1 [PHOTO]\n");
    ASSERT_FALSE(usage.isEmpty());
    // Only the first line is compared, with %1 filled in, as more help may follow.
    EXPECT_TRUE(QString::fromLocal8Bit(command.readAllStandardOutput())
                    .startsWith(usage.arg(QStringLiteral("quoralis"))));
}

} // namespace
} // namespace quoralis::test
