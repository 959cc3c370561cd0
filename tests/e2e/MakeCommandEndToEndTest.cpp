/*
 * Tests the make command by running the real program and judging its exit code, its error text and
 * the files it leaves. The fixture gives each test a temporary folder, which is also the program's
 * working directory, so relative names in the arguments and the results meet there. Most tests go
 * through run(), which waits for the end; the Ctrl+C test uses start() to keep hold of the running
 * process. The last test makes one stamp through the window on a private X server and one through
 * the command, and compares their bytes.
 */
#include "platform/TFontComboBox.h"
#include "tests/e2e/XvfbSession.h"
#include "tests/support/TestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace quoralis::test {
namespace {

// The window's colour where the picture is not drawn. The sameness test waits for it to vanish
// from the middle of the preview and later to appear at its corner.
constexpr QRgb panel = qRgb(50, 59, 58);

// `quoralis make` as a shell runs it, with no display at all.
class MakeCommandEndToEndTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    // The defaults also stand for a program that did not start or did not end in time.
    struct Outcome {
        int code = -1; // -1 when ended by a signal
        QString errors;
    };

    // Keeps the rest of the caller's environment, but takes away what would let the program find
    // the desktop the tests run on.
    QProcessEnvironment withoutDisplay() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return environment;
    }

    // The caller owns the process and keeps it alive for as long as the program should run,
    // because destroying a QProcess kills its program.
    void start(QProcess& program, const QStringList& arguments) const
    {
        program.setProcessEnvironment(withoutDisplay());
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(QUORALIS_BINARY), arguments);
    }

    Outcome run(const QStringList& arguments) const
    {
        QProcess program;
        start(program, arguments);
        // False after a minute or when the program could not be started; either way the code stays
        // -1, which matches no expected exit code.
        if (!program.waitForFinished(60000))
            return {};
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromLocal8Bit(program.readAllStandardError())};
    }

    QString photo(const QString& name) const
    {
        const QString path = folder.filePath(name);
        // QFile::copy does not replace a file, so a test uses each name once.
        QFile::copy(corpusPath("libjpeg-turbo/testimages/testorig.jpg"), path);
        return path;
    }

    QStringList filesIn(const QString& name) const
    {
        // Hidden files are listed too, so that a temporary file left behind under a dotted name
        // shows up. The order by name lets tests compare with a fixed list.
        return QDir(folder.filePath(name))
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

// A whole stamp: decodes to the stamp's size, and ends where a JPEG file ends.
// Whether the file is there, and a whole stamp: a poll may look before it is written.
bool isWholeStamp(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QByteArray bytes = readFile(path);
    // The size alone would not do: a JPEG cut short can still decode to its full size, with the
    // lost part filled in. The end marker FF D9 shows that the file was written to its end.
    return bytes.startsWith("\xff\xd8\xff\xe0") && bytes.endsWith("\xff\xd9") &&
           QImage::fromData(bytes, "JPEG").size() == QSize(580, 330);
}

TEST_F(MakeCommandEndToEndTest, MistakesInTheArgumentsAreUsageErrors)
{
    // No a.jpg exists in the folder, yet 2 is expected and not the 1 of a photo that fails: wrong
    // arguments outrank unreadable photos.
    const QStringList mistakes[] = {
        {"make"},
        {"make", "--size", "99", "a.jpg"},
        {"make", "--kind", "oval", "a.jpg"},
        {"make", "-o", "nowhere/", "a.jpg"},
    };
    for (const QStringList& arguments : mistakes) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.code, 2) << arguments.join(' ').toStdString();
        // One line, which points to the help.
        EXPECT_TRUE(outcome.errors.startsWith("quoralis make: ") &&
                    outcome.errors.endsWith(" (see quoralis make --help)\n") &&
                    outcome.errors.count('\n') == 1)
            << arguments.join(' ').toStdString() << ": " << outcome.errors.toStdString();
    }
    // What only the fonts can tell is refused the same way, with what would fit.
    const Outcome tooLarge = run({"make", "--size", "50", "--caption", QString(40, 'W'), "a.jpg"});
    EXPECT_EQ(tooLarge.code, 2);
    EXPECT_TRUE(tooLarge.errors.contains("or less")) << tooLarge.errors.toStdString();
    EXPECT_EQ(run({"make", "--help"}).code, 0);
}

TEST_F(MakeCommandEndToEndTest, ABatchGoesOnPastADamagedPhoto)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("stamps"));
    // The damaged photo stands third of four, so a good one still follows it. It is given by its
    // relative name, and the message must name it in that form.
    const QStringList photos = {photo("first.jpg"), photo("second.jpg"), "damaged.jpg",
                                photo("third.jpg")};
    writeFile(folder.filePath("damaged.jpg"), QByteArray("\xff\xd8\xff\xdb not a photo", 18));
    const Outcome outcome =
        run(QStringList{"make", "--jobs", "2", "--caption", "Hello", "-o", "stamps"} + photos);
    EXPECT_EQ(outcome.code, 1);
    EXPECT_TRUE(outcome.errors.contains("quoralis make: damaged.jpg: "))
        << outcome.errors.toStdString();
    EXPECT_TRUE(outcome.errors.contains("1 of 4 photos failed")) << outcome.errors.toStdString();
    // Exactly three names: the damaged photo leaves neither a stamp nor a temporary file.
    EXPECT_EQ(filesIn("stamps"),
              QStringList({"first-stamp.jpg", "second-stamp.jpg", "third-stamp.jpg"}));
    for (const QString& stamp : filesIn("stamps"))
        EXPECT_TRUE(isWholeStamp(folder.filePath("stamps/" + stamp))) << stamp.toStdString();
}

// Every type of picture the window reads, made into a stamp with no display.
TEST_F(MakeCommandEndToEndTest, EveryPictureTypeTheWindowReads)
{
    const QString photos[] = {
        corpusPath("libjpeg-turbo/testimages/testorig.jpg"),
        corpusPath("bmpsuite/g/rgb24.bmp"),
        dataPath("fuzz/metadata/exif-orientation-6.png"),
        dataPath("fuzz/metadata/exif-orientation-6.webp"),
        dataPath("fuzz/chunks/rgb-8x8.tif"),
        dataPath("fuzz/metadata/display-p3.heic"),
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir("stamps"));
    QStringList arguments = {"make", "-o", "stamps"};
    for (const QString& photo : photos) {
        const QString type = QFileInfo(photo).suffix();
        // Named by type, as png.png, because two of the sources share the base name
        // exif-orientation-6 and both would become exif-orientation-6-stamp.jpg. This way they
        // give png-stamp.jpg and webp-stamp.jpg.
        arguments << folder.filePath(type + '.' + type);
        ASSERT_TRUE(QFile::copy(photo, arguments.back())) << photo.toStdString();
    }
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.code, 0) << outcome.errors.toStdString();
    const QStringList stamps = filesIn("stamps");
    EXPECT_EQ(size_t(stamps.size()), std::size(photos));
    for (const QString& stamp : stamps)
        EXPECT_TRUE(isWholeStamp(folder.filePath("stamps/" + stamp))) << stamp.toStdString();
}

TEST_F(MakeCommandEndToEndTest, AStampFileIsReplacedOnlyWhenAsked)
{
    photo("photo.jpg");
    ASSERT_EQ(run({"make", "photo.jpg"}).code, 0);
    const QByteArray made = readFile(folder.filePath("photo-stamp.jpg"));
    ASSERT_TRUE(isWholeStamp(folder.filePath("photo-stamp.jpg")));

    // Text that is no stamp, so that any write to the file shows in the comparison below.
    writeFile(folder.filePath("photo-stamp.jpg"), "older");
    // Even with -q the refusal has to be printed, and it names the option that would allow the
    // replacement.
    const Outcome kept = run({"make", "-q", "photo.jpg"});
    EXPECT_EQ(kept.code, 1);
    EXPECT_TRUE(kept.errors.contains("photo.jpg: ") && kept.errors.contains("--overwrite"))
        << kept.errors.toStdString();
    EXPECT_EQ(readFile(folder.filePath("photo-stamp.jpg")), "older");

    EXPECT_EQ(run({"make", "--overwrite", "photo.jpg"}).code, 0);
    // The same photo and options give the same bytes again.
    EXPECT_EQ(readFile(folder.filePath("photo-stamp.jpg")), made);
    EXPECT_EQ(filesIn(""), QStringList({"photo-stamp.jpg", "photo.jpg"}));
}

// Ctrl+C in the middle of a batch: the process ends by it at once, and the folder holds whole
// stamps only, no temporary or half-written file.
TEST_F(MakeCommandEndToEndTest, CtrlCStopsABatchAndLeavesNoPartialFile)
{
    // Large and noisy, so that each photo takes a while and the signal arrives with much of the
    // batch still to do. The fixed seed gives the same picture in each run.
    QImage picture(3000, 2000, QImage::Format_RGB32);
    QRandomGenerator grain(7);
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // 2999 / 12 and 1999 / 8 are both 249, so red and green stay within a byte; the random
        // blue compresses badly.
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgb(x / 12, y / 8, int(grain.bounded(256)));
    }
    ASSERT_TRUE(picture.save(folder.filePath("photo.jpg"), "JPEG", 92));
    constexpr int count = 60;
    QStringList photos;
    for (int i = 0; i < count; ++i) {
        photos << folder.filePath(QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(QFile::copy(folder.filePath("photo.jpg"), photos.back()));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir("stamps"));

    QProcess program;
    start(program, QStringList{"make", "--jobs", "2", "-o", "stamps"} + photos);
    ASSERT_TRUE(program.waitForStarted());
    // The first stamp proves that the batch is under way; a signal sent earlier could hit the
    // program before it writes anything.
    ASSERT_TRUE(XvfbSession::waitFor([&] { return !filesIn("stamps").isEmpty(); },
                                     std::chrono::seconds(30)));
    ::kill(pid_t(program.processId()), SIGINT);
    ASSERT_TRUE(program.waitForFinished(10000));
    // QProcess reports CrashExit for a process ended by a signal. A program that caught SIGINT and
    // returned a code would show NormalExit.
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit) << "not ended by the signal";

    const QStringList stamps = filesIn("stamps");
    // With all 60 stamps there, the signal would have come too late to test anything.
    EXPECT_LT(stamps.size(), count);
    for (const QString& stamp : stamps) {
        EXPECT_TRUE(stamp.endsWith("-stamp.jpg")) << stamp.toStdString();
        EXPECT_TRUE(isWholeStamp(folder.filePath("stamps/" + stamp))) << stamp.toStdString();
    }
}

// The same choices in the real window, on a private X server, and on the command line give the
// same file, byte for byte.
class SamenessEndToEndTest : public MakeCommandEndToEndTest,
                             public ::testing::WithParamInterface<int> {};

TEST_P(SamenessEndToEndTest, TheWindowsMakeAndTheCommandWriteTheSameStamp)
{
    const int scale = GetParam();
    const QString photoPath = photo("photo.jpg");
    XvfbSession session(QSize(900, 700) * scale);
    ASSERT_TRUE(session.running()) << "Xvfb did not start";
    ASSERT_TRUE(session.startProgram(folder.path(), QString::number(scale), {}, {photoPath}));
    const QPoint origin = session.windowPosition("^Quoralis$");
    // Positions below are in window units, as at scale 1. At scale 2, (250, 357) becomes 500 and
    // 714 device pixels from the window's corner.
    const auto device = [&](int x, int y) { return origin + scale * QPoint(x, y); };
    const auto clickAt = [&](int x, int y) { session.click(device(x, y).x(), device(x, y).y()); };
    const auto at = [&](int x, int y) { return session.pixel(device(x, y).x(), device(x, y).y()); };
    // (445, 164) is the middle of the preview, which is 290 by 165 at (300, 82). Clicks wait until
    // the photo is drawn there.
    ASSERT_TRUE(XvfbSession::waitFor([&] { return at(445, 164) != panel; }))
        << "the preview did not appear";

    // The bleed stamp; the caption typed, made larger, coloured, set in the next font of the
    // list, and dragged down and right.
    clickAt(210 + 40, 341 + 16);
    clickAt(32 + 100, 160 + 12);
    // The bleed stamp leaves the preview's corner in the panel's colour, so this shows that the
    // choice has been taken before the next step is opened.
    ASSERT_TRUE(XvfbSession::waitFor([&] { return at(300, 82) == panel; }));
    clickAt(210 + 40, 341 + 16);
    clickAt(40 + 100, 125 + 9);
    // Selects what the field holds, so that typing replaces it.
    session.key("ctrl+a");
    session.type("Hello");
    session.key("Tab");
    // The six steps up have to end at the size 22, and the four steps down in the next field at
    // the colour peach, that the command is given below. The delay spaces the key presses.
    session.xdotool({"key", "--delay", "40", "Up", "Up", "Up", "Up", "Up", "Up"});
    session.key("Tab");
    session.xdotool({"key", "--delay", "40", "Down", "Down", "Down", "Down"});
    session.key("Tab");
    session.key("Down");
    XvfbSession::settle(300);
    // The test reads the font list from the same class as the window, so one step down from Arial
    // is entry arial + 1. indexOf gives -1 for a missing font, and Arial as the last entry would
    // have no next one.
    const QStringList families = TFontComboBox::availableFamilies();
    const qsizetype arial = families.indexOf(TFontComboBox::resolveFamily("Arial"));
    ASSERT_TRUE(arial >= 0 && arial + 1 < families.size());
    // The drag starts 14 right of and 9 below the caption's corner at (376, 91), to take hold of
    // the caption itself.
    const QPoint from = device(390, 100), to = device(430, 170);
    session.drag(from.x(), from.y(), to.x(), to.y());

    clickAt(456 + 4 + 85, 320 + 3 + 61);
    ASSERT_TRUE(
        XvfbSession::waitFor([&] { return session.windowPosition("^Save your mark$").x() >= 0; }));
    // A dialog can be visible before it has the keyboard, and keys sent too soon would go
    // elsewhere.
    XvfbSession::settle(500);
    session.key("ctrl+a");
    session.type(folder.filePath("window.jpg"));
    session.key("Return");
    // Waits for a whole stamp rather than for the file's name, which may appear while the file is
    // still being written.
    ASSERT_TRUE(XvfbSession::waitFor([&] { return isWholeStamp(folder.filePath("window.jpg")); }))
        << "no stamp from the window";

    // The caption starts at (376, 91) on the window and was dragged by (40, 70); the preview's
    // corner is at (300, 82), and the stamp is twice the preview.
    const QString place = QStringLiteral("%1,%2").arg(2 * (376 + 40 - 300)).arg(2 * (91 + 70 - 82));
    // --at receives 232,158, from 2 * (416 - 300) and 2 * (161 - 82). The screen's scale has no
    // part in it, so both runs expect the same place.
    const Outcome outcome =
        run({"make", "--kind", "bleed", "--caption", "Hello", "--size", "22", "--colour", "peach",
             "--font", families[arial + 1], "--at", place, "-o", "command.jpg", photoPath});
    ASSERT_EQ(outcome.code, 0) << outcome.errors.toStdString();
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both files' bytes on a difference.
    EXPECT_TRUE(readFile(folder.filePath("command.jpg")) == readFile(folder.filePath("window.jpg")))
        << "the stamps differ";
}

// Scale 2 checks that a window drawn at double size still writes the stamp the command makes.
INSTANTIATE_TEST_SUITE_P(AtScale, SamenessEndToEndTest, ::testing::Values(1, 2));

} // namespace
} // namespace quoralis::test
