/*
 * Checks which help PDF opens at a wizard step, and what the user is told when none can be opened.
 * The window tests run with an empty temporary folder as the current one, put stub guides there,
 * click the help image through its handler and read the outcome from the fake services: paths
 * handed to the viewer, or error messages. The remaining tests call the folder search directly,
 * passing the current and program folders as arguments, so they need neither a window nor a change
 * of directory.
 */
#include "app/HelpDocuments.h"
#include "tests/app/FormFixture.h"
#include "translations/ProgramLanguage.h"

#include <QDir>
#include <QTemporaryDir>

namespace quoralis::test {
namespace {

// Help at each step, with the desktop's PDF viewer stood in for.
class HelpTest : public FormFixture {
protected:
    QTemporaryDir folder;
    // Read while the fixture is being constructed, before SetUp moves into the temporary folder,
    // so TearDown can go back before that folder is removed.
    QString previous = QDir::currentPath();

    void SetUp() override { QDir::setCurrent(folder.path()); }
    void TearDown() override { QDir::setCurrent(previous); }

    // The canonical path is used because the opened path is compared as text, and a temporary
    // folder reached through a symbolic link would otherwise differ.
    QString document(const char* name) const
    {
        return QDir(folder.path()).canonicalPath() + "/" + name;
    }
};

TEST_F(HelpTest, OpensTheGuideOfTheCurrentStep)
{
    for (const char* name : {"help_1.pdf", "help_2.pdf", "help_3.pdf"})
        writeFile(folder.filePath(name), "%PDF-1.4\n");
    form->ImageHelp->OnClick(form->ImageHelp);
    next();
    form->ImageHelp->OnClick(form->ImageHelp);
    next();
    form->ImageHelp->OnClick(form->ImageHelp);
    EXPECT_EQ(fake.documents.opened, QStringList({document("help_1.pdf"), document("help_2.pdf"),
                                                  document("help_3.pdf")}));
    EXPECT_TRUE(fake.errors.messages.isEmpty());
}

TEST_F(HelpTest, InGermanTheGermanGuideOpensWhereThereIsOne)
{
    QDir(folder.path()).mkdir("de");
    for (const char* name : {"help_1.pdf", "help_2.pdf", "de/help_1.pdf"})
        writeFile(folder.filePath(name), "%PDF-1.4\n");
    ASSERT_EQ(ProgramLanguage::install({"de-DE"}), "de");
    form->ImageHelp->OnClick(form->ImageHelp);
    next();
    form->ImageHelp->OnClick(form->ImageHelp);
    // The language was installed for the whole program, not for this form, so it is reset here to
    // keep later tests out of German.
    ProgramLanguage::install(QStringList());
    // The second step has no German guide, so it falls back to the English one.
    EXPECT_EQ(fake.documents.opened,
              QStringList({document("de/help_1.pdf"), document("help_2.pdf")}));
}

TEST_F(HelpTest, AMissingGuideIsNamedWithTheFoldersLookedIn)
{
    writeFile(folder.filePath("help_1.pdf"), "%PDF-1.4\n");
    next();
    form->ImageHelp->OnClick(form->ImageHelp);
    EXPECT_TRUE(fake.documents.opened.isEmpty());
    // An assertion that ends the test, since front() must not be called on an empty list.
    ASSERT_EQ(fake.errors.messages.size(), 1);
    const QString message = fake.errors.messages.front();
    EXPECT_TRUE(message.contains("help_2.pdf")) << message.toStdString();
    for (const QString& looked :
         HelpDocuments::folders(QDir::currentPath(), QCoreApplication::applicationDirPath()))
        EXPECT_TRUE(message.contains(looked)) << looked.toStdString();
}

TEST_F(HelpTest, AGuideNoViewerOpensIsReported)
{
    writeFile(folder.filePath("help_1.pdf"), "%PDF-1.4\n");
    fake.documents.viewerOpens = false;
    form->ImageHelp->OnClick(form->ImageHelp);
    ASSERT_EQ(fake.errors.messages.size(), 1);
    EXPECT_TRUE(fake.errors.messages.front().contains(document("help_1.pdf")));
}

TEST(HelpDocumentsTest, LooksInTheCurrentFolderThenBesideTheProgram)
{
    QTemporaryDir tree;
    const QString build = tree.filePath("build"), installed = tree.filePath("usr/share/quoralis");
    for (const QString& folder : {build + "/share/quoralis", installed, tree.filePath("here")})
        QDir().mkpath(folder);
    writeFile(build + "/share/quoralis/help_1.pdf", "%PDF");
    writeFile(installed + "/help_1.pdf", "%PDF");
    writeFile(installed + "/help_2.pdf", "%PDF");
    writeFile(tree.filePath("here/help_2.pdf"), "%PDF");

    const QStringList fromBuild = HelpDocuments::folders(tree.filePath("here"), build);
    // Steps count from zero, so 0 asks for help_1.pdf. The current folder "here" lacks it, and the
    // search goes on to share/quoralis under the program's folder.
    EXPECT_EQ(HelpDocuments::locate(0, fromBuild),
              QFileInfo(build + "/share/quoralis/help_1.pdf").canonicalFilePath());
    EXPECT_EQ(HelpDocuments::locate(1, fromBuild),
              QFileInfo(tree.filePath("here/help_2.pdf")).canonicalFilePath());

    // The folder usr/bin is never created; its path alone has to lead to usr/share/quoralis.
    const QStringList fromInstall = HelpDocuments::folders(tree.path(), tree.filePath("usr/bin"));
    EXPECT_EQ(HelpDocuments::locate(0, fromInstall),
              QFileInfo(installed + "/help_1.pdf").canonicalFilePath());
    // No folder holds help_3.pdf, and the result is then an empty string.
    EXPECT_EQ(HelpDocuments::locate(2, fromInstall), QString());
}

// A guide in the user's language wherever it is found, else the English one.
TEST(HelpDocumentsTest, TheGuideOfTheUsersLanguageComesFirst)
{
    QTemporaryDir tree;
    const QString installed = tree.filePath("usr/share/quoralis");
    QDir().mkpath(installed + "/de");
    QDir().mkpath(tree.filePath("here"));
    writeFile(tree.filePath("here/help_1.pdf"), "%PDF");
    writeFile(installed + "/de/help_1.pdf", "%PDF");
    writeFile(installed + "/help_2.pdf", "%PDF");

    const QStringList folders =
        HelpDocuments::folders(tree.filePath("here"), tree.filePath("usr/bin"));
    // Language outranks folder order: the German guide in the installed folder wins over the
    // English one in the current folder.
    EXPECT_EQ(HelpDocuments::locate(0, folders, "de"),
              QFileInfo(installed + "/de/help_1.pdf").canonicalFilePath());
    EXPECT_EQ(HelpDocuments::locate(1, folders, "de"),
              QFileInfo(installed + "/help_2.pdf").canonicalFilePath());
    EXPECT_EQ(HelpDocuments::locate(0, folders, "fr"),
              QFileInfo(tree.filePath("here/help_1.pdf")).canonicalFilePath());
    EXPECT_EQ(HelpDocuments::locate(0, folders),
              QFileInfo(tree.filePath("here/help_1.pdf")).canonicalFilePath());
}

} // namespace
} // namespace quoralis::test
