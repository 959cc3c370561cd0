/*
 * Gives load tests a scratch folder and helpers that fill it with ordinary, sparse, piped or
 * linked files and return their paths. A test puts those paths in a table beside the error text it
 * expects, and one loop loads each and compares. A load can also run in a separate program, which
 * may be killed midway. When the test ends, the program's temporary folder has to be empty.
 */
#pragma once

#include "convert/PictureLoader.h"
#include "tests/support/PrivateTemporaryFolder.h"
#include "tests/support/TestData.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quoralis::test {

// Files and file-system situations that must not hang, exhaust memory or leave anything behind.
class HostileLoadTest : public testing::Test {
protected:
    QTemporaryDir folder;
    PrivateTemporaryFolder temp; // the program's temporary folder during the test

    void TearDown() override { EXPECT_TRUE(temp.isEmpty()) << "a temporary file was left behind"; }

    QString file(const QString& name, const QByteArray& bytes, qint64 sparseSize = 0)
    {
        const QString path = folder.filePath(name);
        writeFile(path, bytes);
        if (sparseSize > 0)
            QFile::resize(path, sparseSize); // a hole: gigabytes that take no room on disk
        return path;
    }

    QString fifo(const QString& name)
    {
        // Opening a pipe for reading normally blocks until something opens it for writing, and
        // nothing here does.
        const QString path = folder.filePath(name);
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    QString link(const QString& name, const QString& target)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(QFile::link(target, path));
        return path;
    }

    struct Case {
        QString name;
        QString path;
        QString error; // "" when the picture loads
    };

    void expectOutcomes(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name.toStdString());
            EXPECT_EQ(errorOf([&] { PictureLoader::load(c.path); }), c.error);
        }
    }

    std::pair<int, QString> probe(const QStringList& arguments, int killAfterMs = -1)
    {
        QProcess process;
        process.start(QStringLiteral(QUORALIS_LOAD_PROBE), arguments);
        EXPECT_TRUE(process.waitForStarted());
        // A negative time lets the probe run to its end; zero or more kills it if it is still
        // running by then.
        if (killAfterMs >= 0) {
            process.waitForFinished(killAfterMs);
            process.kill();
        }
        process.waitForFinished(30000);
        // Trimming first keeps a final newline from making the last line empty. With no output at
        // all, the split still gives one empty string, so taking the last is valid.
        const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError())
                                      .trimmed()
                                      .split(QLatin1Char('\n'));
        return {process.exitCode(), lines.last()};
    }
};

} // namespace quoralis::test
