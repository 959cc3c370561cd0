#include "tests/e2e/XvfbSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// Writes a text file, making its folder.
void write(const QString& path, const QByteArray& text, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// Help in the real program from the build tree, through the desktop's way of opening a document:
// a stand-in PDF viewer registered for PDF documents in the program's private data folder
// records what it is asked to open.
TEST(HelpEndToEndTest, F1OpensTheGuideOfEachStepInThePdfViewer)
{
    XvfbSession session;
    ASSERT_TRUE(session.running()) << "Xvfb did not start";
    const QString home = session.home();
    const QString record = home + "/opened.txt";
    write(home + "/viewer.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + record.toUtf8() + "'\n",
          true);
    write(home + "/.local/share/applications/stand-in-viewer.desktop",
          "[Desktop Entry]\nType=Application\nName=Stand-in viewer\nExec=" +
              (home + "/viewer.sh").toUtf8() + " %f\nMimeType=application/pdf;\n");
    write(home + "/.config/mimeapps.list",
          "[Default Applications]\napplication/pdf=stand-in-viewer.desktop\n");

    // The plain desktop road, whatever desktop the tests run in.
    QProcessEnvironment plain;
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "BROWSER"})
        plain.insert(name, QString());
    plain.insert("XDG_DATA_HOME", home + "/.local/share");
    QTemporaryDir elsewhere; // a working folder without guides
    ASSERT_TRUE(session.startProgram(elsewhere.path(), "1", plain));

    auto opened = [&] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    };
    const QString guides = QDir(QUORALIS_HELP_DIR).canonicalPath();
    session.key("F1");
    ASSERT_TRUE(XvfbSession::waitFor([&] { return opened().size() == 1; }))
        << "the viewer was not started";
    EXPECT_EQ(opened().front(), guides + "/help_1.pdf");

    session.key("alt+n");
    session.key("F1");
    ASSERT_TRUE(XvfbSession::waitFor([&] { return opened().size() == 2; }));
    EXPECT_EQ(opened().back(), guides + "/help_2.pdf");
}

// With a guide found but no program for PDF documents anywhere the desktop looks, Help says so
// in a message instead of doing nothing.
TEST(HelpEndToEndTest, WithoutAPdfViewerF1SaysTheGuideCouldNotBeOpened)
{
    XvfbSession session;
    ASSERT_TRUE(session.running()) << "Xvfb did not start";
    const QString home = session.home();
    QProcessEnvironment bare;
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        bare.insert(name, QString());
    // Private data and configuration folders that register no application, and no web browser
    // to fall back on.
    for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        const QString folder = home + "/" + name;
        QDir().mkpath(folder);
        bare.insert(name, folder);
    }
    bare.insert("BROWSER", home + "/no-browser");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(session.startProgram(elsewhere.path(), "1", bare));
    ASSERT_EQ(session.xdotool({"search", "--onlyvisible", "--name", "^Quoralis$"}).count('\n'), 0);

    session.key("F1");
    // The message box, a second window of the program's name, over the first.
    EXPECT_TRUE(XvfbSession::waitFor([&] {
        return session.xdotool({"search", "--onlyvisible", "--name", "^Quoralis$"}).count('\n') ==
               1;
    })) << "no message";
    session.key("Return");
    EXPECT_TRUE(XvfbSession::waitFor([&] {
        return session.xdotool({"search", "--onlyvisible", "--name", "^Quoralis$"}).count('\n') ==
               0;
    }));
}

} // namespace
} // namespace quoralis::test
