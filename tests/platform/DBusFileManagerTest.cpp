#include "platform/DBusFileManager.h"

#include "tests/support/FakeServices.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// Run in a private session bus (dbus-run-session): the file manager's interface answered by a
// stand-in, or by no one.
class DBusFileManagerTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakeServices fake;
    // Built from fake.documents, so it must stay declared after fake; stamp likewise needs folder
    // first.
    DBusFileManager manager{fake.documents};
    const QString stamp = folder.filePath("stamp one.png");
};

TEST_F(DBusFileManagerTest, AsksTheFileManagerToShowTheFileInItsFolder)
{
    const QString record = folder.filePath("shown.txt");
    QProcess standIn;
    standIn.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    standIn.start(QStringLiteral(QUORALIS_FILE_MANAGER_STAND_IN), {record});
    ASSERT_TRUE(standIn.waitForReadyRead(10000)) << "the stand-in file manager did not start";

    manager.showFile(stamp);
    // Another process writes the record, so its size is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile(record).size() > 0; }));
    QFile shown(record);
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown.readAll().trimmed(), QUrl::fromLocalFile(stamp).toEncoded());
    EXPECT_TRUE(fake.documents.opened.isEmpty());
    standIn.kill();
    standIn.waitForFinished();
}

TEST_F(DBusFileManagerTest, WithoutAFileManagerOpensTheFolder)
{
    manager.showFile(stamp);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fake.documents.opened.isEmpty(); }));
    EXPECT_EQ(fake.documents.opened, QStringList{folder.path()});
}

} // namespace
} // namespace quoralis::test
