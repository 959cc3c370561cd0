/*
 * Checks the three printed guides with outside tools: pdfinfo and pdfimages read the built files,
 * and a trial install into a temporary prefix shows that the program's lookup finds the installed
 * copies. Both tests go through run(), where an empty string stands for failure.
 */
#include "app/HelpDocuments.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// The program's output, or nothing when it failed.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program cannot be started, so a missing tool, a
    // crash, a non-zero exit and a run over 60 seconds all give the same null string.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString guide(int step)
{
    return QDir(QUORALIS_HELP_DIR).filePath(HelpDocuments::fileName(step));
}

// The guides the build prints: read by poppler's tools, as a PDF viewer would read them.
TEST(HelpFilesTest, EachStepHasItsOwnIllustratedGuide)
{
    QList<QByteArray> contents;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(guide(step).toStdString());
        const QString info = run("pdfinfo", {guide(step)});
        ASSERT_FALSE(info.isEmpty()) << "not a PDF document";
        // Without a Pages line captured(1) is empty and toInt() gives 0, which fails the check
        // below.
        const int pages =
            QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption)
                .match(info)
                .captured(1)
                .toInt();
        EXPECT_GE(pages, 1);
        // Steps count from 0 in the code and from 1 in print: guide 0 must say "Step 1 of 3".
        EXPECT_TRUE(info.contains(QStringLiteral("Step %1 of 3").arg(step + 1)));

        // The picture of the window, at its own size.
        const QString images = run("pdfimages", {"-list", guide(step)});
        EXPECT_TRUE(images.contains(QRegularExpression("\\bimage\\s+650\\s+455\\b")))
            << images.toStdString();

        QFile file(guide(step));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        contents << file.readAll();
    }
    // A failed ASSERT in the loop leaves the test, so all three entries exist here.
    EXPECT_NE(contents[0], contents[1]);
    EXPECT_NE(contents[1], contents[2]);
}

TEST(HelpFilesTest, AnInstalledProgramFindsTheGuides)
{
    QTemporaryDir prefix;
    ASSERT_FALSE(run(QUORALIS_CMAKE, {"--install", QUORALIS_BUILD_DIR, "--prefix", prefix.path()})
                     .isEmpty());
    const QStringList folders = HelpDocuments::folders(QDir::homePath(), prefix.filePath("bin"));
    // The expected path has its symbolic links resolved, so locate() must answer in that form too.
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(HelpDocuments::locate(step, folders),
                  QFileInfo(prefix.filePath("share/quoralis/" + HelpDocuments::fileName(step)))
                      .canonicalFilePath());
}

} // namespace
} // namespace quoralis::test
