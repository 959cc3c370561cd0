#include "tests/support/TestData.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

namespace quoralis::test {
namespace {

// What `quoralis make` prints on its standard error, which is a terminal when asked.
QByteArray shownBy(const QStringList& arguments, const QString& folder, bool onATerminal)
{
    int terminal = -1, program = -1;
    if (onATerminal && openpty(&terminal, &program, nullptr, nullptr, nullptr) != 0)
        return "no pseudo-terminal";
    QProcess make;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Else Qt warns that it has no folder of its own.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder);
    make.setProcessEnvironment(environment);
    make.setWorkingDirectory(folder);
    if (onATerminal)
        make.setChildProcessModifier([program] { dup2(program, STDERR_FILENO); });
    make.start(QStringLiteral(QUORALIS_BINARY), arguments);
    make.waitForFinished(60000);
    if (!onATerminal)
        return make.readAllStandardError();
    ::close(program);
    QByteArray shown;
    char buffer[4096];
    for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, got);
    ::close(terminal);
    return shown;
}

// The line that says how far a batch has come is drawn on a terminal only, over itself, and
// cleared at the end; with --quiet or into a pipe, a batch that goes well prints nothing.
TEST(MakeProgressEndToEndTest, OnATerminalOnlyAndClearedAtTheEnd)
{
    QTemporaryDir folder;
    QStringList arguments = {"make", "--jobs", "2"};
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        arguments << folder.filePath(name);
        ASSERT_TRUE(
            QFile::copy(corpusPath("libjpeg-turbo/testimages/testorig.jpg"), arguments.back()));
    }
    const QByteArray drawn = shownBy(arguments, folder.path(), true);
    EXPECT_TRUE(drawn.startsWith("\r[") && drawn.contains("\r[3/3] ") && !drawn.contains('\n') &&
                drawn.endsWith("\r\033[K"))
        << drawn.toStdString();

    EXPECT_EQ(shownBy(arguments + QStringList{"--overwrite", "--quiet"}, folder.path(), true), "");
    EXPECT_EQ(shownBy(arguments + QStringList{"--overwrite"}, folder.path(), false), "");
}

} // namespace
} // namespace quoralis::test
