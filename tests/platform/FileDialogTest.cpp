/*
 * Drives the real open and save dialogs without a user. Each helper queues a zero-length timer
 * before Execute(); the timer fires inside the dialog's own event loop, finds the dialog as the
 * active modal widget, reads or fills its child widgets by object name, and closes it so that
 * Execute() returns. The filter test checks the conversion of the filter string on its own.
 */
#include "platform/FileFilter.h"
#include "platform/PicturePreview.h"
#include "platform/QtFileDialogRunner.h"
#include "platform/TFileDialog.h"
#include "tests/support/TestData.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

const QString pictureFilter = QStringLiteral(
    "All (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
    "Bitmaps (*.bmp)|*.bmp");

// The filter string alternates label and patterns, parted by bars. Each pair becomes one Qt
// filter: the label unchanged, then the patterns in brackets with spaces for semicolons, so
// "Bitmaps (*.bmp)|*.bmp" gives "Bitmaps (*.bmp) (*.bmp)".
TEST(FileFilterTest, KeepsEachLabelAndGivesQtItsPatterns)
{
    EXPECT_EQ(
        qtNameFilters(pictureFilter),
        QStringList({"All (*.jpg;*.jpeg;*.bmp) (*.jpg *.jpeg *.bmp)",
                     "JPEG Image File (*.jpg;*.jpeg) (*.jpg *.jpeg)", "Bitmaps (*.bmp) (*.bmp)"}));
    EXPECT_EQ(qtNameFilters("JPEG Image File (*.jpg)|*.jpg"),
              QStringList{"JPEG Image File (*.jpg) (*.jpg)"});
}

// What the real dialog shows, read while it is open.
struct Shown {
    QStringList filters;
    QStringList files;
    bool preview = false;
};

Shown showOpenDialog(const QString& folder)
{
    Shown shown;
    // Capturing locals by reference works because the lambda runs while Execute() below is still
    // on the stack.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (auto* combo : dialog->findChildren<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < combo->count(); ++i)
                shown.filters << combo->itemText(i);
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        // The file list fills in the background, so wait for the four rows the test's folder
        // should give. If they do not come, listed is false and files stays empty, which fails the
        // comparison in the test.
        const bool listed = QTest::qWaitFor(
            [&] { return list && list->model()->rowCount(list->rootIndex()) >= 4; });
        for (int row = 0; listed && row < list->model()->rowCount(list->rootIndex()); ++row)
            shown.files << list->model()->index(row, 0, list->rootIndex()).data().toString();
        shown.files.sort();
        shown.preview = dialog->findChild<PicturePreview*>() != nullptr;
        // Ends the modal loop; without it Execute() would not return. Rejecting is also why
        // Execute() is expected to be false.
        dialog->reject();
    });
    QtFileDialogRunner runner;
    TFileDialog dialog(TFileDialog::Open, runner);
    dialog.Filter = pictureFilter;
    dialog.Options = {ofPathMustExist, ofFileMustExist, ofEnableSizing, ofForceShowHidden};
    // The trailing slash gives a folder with no file name after it.
    dialog.FileName = folder + QStringLiteral("/");
    EXPECT_FALSE(dialog.Execute());
    return shown;
}

TEST(FileDialogTest, TheOpenDialogListsPicturesHiddenOnesIncludedBesideAPreview)
{
    QTemporaryDir folder;
    for (const char* name : {"a.jpg", "B.JPEG", "c.bmp", ".hidden.jpg", "notes.txt", "d.jpe"})
        writeFile(folder.filePath(name), "x");
    const Shown shown = showOpenDialog(folder.path());
    // The list must show the labels alone, without the bracketed group that qtNameFilters()
    // appends.
    EXPECT_EQ(shown.filters, QStringList({"All (*.jpg;*.jpeg;*.bmp)",
                                          "JPEG Image File (*.jpg;*.jpeg)", "Bitmaps (*.bmp)"}));
    // Of the six files, notes.txt and d.jpe match no pattern. B.JPEG matches *.jpeg although the
    // case differs, and the sort puts the dot first, then capitals, then small letters.
    EXPECT_EQ(shown.files, QStringList({".hidden.jpg", "B.JPEG", "a.jpg", "c.bmp"}));
    EXPECT_TRUE(shown.preview);
}

// The save dialog as the window sets it up: the name typed, with or without extension, after
// the type picked in its list.
QString saveAs(const QString& folder, const QString& typeLabel, const QString& typed)
{
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // A label that is not in the list gives -1, and the dialog then keeps the type it opened
        // with.
        const int type = types ? types->findText(typeLabel) : -1;
        if (type >= 0) {
            // As a pick in the list does.
            types->setCurrentIndex(type);
            // setCurrentIndex() alone does not send the activated signals, which Qt keeps for a
            // choice made by the user.
            emit types->activated(type);
            emit types->textActivated(types->itemText(type));
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QtFileDialogRunner runner;
    TFileDialog dialog(TFileDialog::Save, runner);
    dialog.Filter = QStringLiteral("JPEG Image File (*.jpg)|*.jpg|PNG Image File (*.png)|*.png|"
                                   "TIFF Image File (*.tif;*.tiff)|*.tif;*.tiff");
    dialog.DefaultExt = QStringLiteral(".jpg");
    dialog.InitialDir = folder;
    return dialog.Execute() ? dialog.FileName : QString();
}

TEST(FileDialogTest, TheSaveDialogStartsInItsFolderAndNamesTheTypePicked)
{
    QTemporaryDir folder;
    // The temporary folder may be reached through a symbolic link, so the expected paths start
    // from its canonical form.
    const QString in = QDir(folder.path()).canonicalPath() + QStringLiteral("/");
    struct Case {
        const char* type;
        const char* typed;
        QString saved;
    } cases[] = {
        {"JPEG Image File (*.jpg)", "plain", in + "plain.jpg"},
        {"PNG Image File (*.png)", "plain", in + "plain.png"},
        {"TIFF Image File (*.tif;*.tiff)", "plain", in + "plain.tif"},
        {"PNG Image File (*.png)", "named.tiff", in + "named.tiff"},
    };
    // A bare name takes the first extension of the type picked, not DefaultExt: "plain" as TIFF
    // gives plain.tif. A typed extension wins over the type: "named.tiff" stays so under PNG.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(saveAs(folder.path(), QString::fromLatin1(c.type), QString::fromLatin1(c.typed)),
                  c.saved);
    }
}

} // namespace
} // namespace quoralis::test
