#include "tests/e2e/XvfbSession.h"
#include "tests/support/TestData.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

constexpr QRgb panel = qRgb(50, 59, 58);

// A private session bus with a stand-in file manager on it, which records the files it is asked
// to show.
class PrivateSessionBus {
public:
    explicit PrivateSessionBus(const QString& record)
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return;
        m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        m_standIn.setProcessEnvironment(environment);
        m_standIn.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_standIn.start(QStringLiteral(QUORALIS_FILE_MANAGER_STAND_IN), {record});
        if (!m_standIn.waitForReadyRead(10000))
            m_address.clear();
    }
    ~PrivateSessionBus()
    {
        for (QProcess* process : {&m_standIn, &m_daemon}) {
            process->kill();
            process->waitForFinished();
        }
    }
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QProcess m_standIn;
    QString m_address;
};

// The real program on a private X server, run twice with one private home: the word after Make
// and the file manager it calls over D-Bus, then the dialogs starting in the folder last used.
class SavedStampEndToEndTest : public ::testing::Test {
protected:
    XvfbSession session;
    QTemporaryDir pictures;
    QTemporaryDir elsewhere; // the program's working folder, never chosen

    bool previewShown()
    {
        const QPoint origin = session.windowPosition("^Quoralis$");
        return session.pixel(origin.x() + 445, origin.y() + 164) != panel;
    }

    // Answers the dialog with this title by typing a name into it.
    void answer(const QString& title, const QString& name)
    {
        ASSERT_TRUE(XvfbSession::waitFor([&] { return session.windowPosition(title).x() >= 0; }))
            << "no dialog titled " << title.toStdString();
        XvfbSession::settle(500);
        session.key("ctrl+a");
        session.type(name);
        session.key("Return");
    }
};

TEST_F(SavedStampEndToEndTest, MakeSaysWhereTheStampWentAndTheDialogsStartThereNextTime)
{
    ASSERT_TRUE(session.running()) << "Xvfb did not start";
    const QString photo = pictures.filePath("photo.jpg");
    ASSERT_TRUE(QFile::copy(corpusPath("libjpeg-turbo/testimages/testorig.jpg"), photo));
    const QString shown = session.home() + "/shown.txt";
    PrivateSessionBus bus(shown);
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    QProcessEnvironment environment;
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());

    // The first run: the photo by its whole path, the stamp by a bare name, which lands beside
    // the photo, where the save dialog starts.
    ASSERT_TRUE(session.startProgram(elsewhere.path(), "1", environment));
    session.key("ctrl+o");
    answer("^Open$|^Quoralis$", photo);
    ASSERT_TRUE(XvfbSession::waitFor([&] { return previewShown(); })) << "no preview";
    session.key("alt+n");
    session.key("alt+n");
    session.key("ctrl+s");
    answer("^Save your mark$", "village");
    const QString stamp = pictures.filePath("village.jpg");
    ASSERT_TRUE(XvfbSession::waitFor([&] { return QFile(stamp).size() > 1000; })) << "no stamp";

    // Back at step 0, the word after Make is shown; Tab reaches its button, Return presses it.
    XvfbSession::settle(300);
    session.key("Tab");
    session.key("Return");
    ASSERT_TRUE(XvfbSession::waitFor([&] { return QFile(shown).size() > 0; }))
        << "the file manager was not asked";
    QFile record(shown);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll().trimmed(), QUrl::fromLocalFile(stamp).toEncoded());

    // Nothing would be lost at step 0 after a save: Escape ends the program at once.
    session.key("Escape");
    EXPECT_EQ(session.waitForExit(), 0);
    const QSettings settings(session.home() + "/.config/quoralis/quoralis.conf",
                             QSettings::IniFormat);
    EXPECT_EQ(settings.value("dialogs/lastFolder").toString(), pictures.path());

    // The second run: the open dialog starts in the folder last used, so the bare name opens
    // the photo there.
    ASSERT_TRUE(session.startProgram(elsewhere.path(), "1", environment));
    session.key("ctrl+o");
    answer("^Open$|^Quoralis$", "photo.jpg");
    EXPECT_TRUE(XvfbSession::waitFor([&] { return previewShown(); }))
        << "the open dialog did not start where the stamp was saved";
}

} // namespace
} // namespace quoralis::test
