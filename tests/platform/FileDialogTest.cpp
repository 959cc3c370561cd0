#include "platform/FileFilter.h"
#include "platform/PicturePreview.h"
#include "platform/QtFileDialogRunner.h"
#include "platform/TFileDialog.h"
#include "tests/support/TestData.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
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
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (auto* combo : dialog->findChildren<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < combo->count(); ++i)
                shown.filters << combo->itemText(i);
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        const bool listed = QTest::qWaitFor(
            [&] { return list && list->model()->rowCount(list->rootIndex()) >= 4; });
        for (int row = 0; listed && row < list->model()->rowCount(list->rootIndex()); ++row)
            shown.files << list->model()->index(row, 0, list->rootIndex()).data().toString();
        shown.files.sort();
        shown.preview = dialog->findChild<PicturePreview*>() != nullptr;
        dialog->reject();
    });
    QtFileDialogRunner runner;
    TFileDialog dialog(TFileDialog::Open, runner);
    dialog.Filter = pictureFilter;
    dialog.Options = {ofPathMustExist, ofFileMustExist, ofEnableSizing, ofForceShowHidden};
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
    EXPECT_EQ(shown.filters, QStringList({"All (*.jpg;*.jpeg;*.bmp)",
                                          "JPEG Image File (*.jpg;*.jpeg)", "Bitmaps (*.bmp)"}));
    EXPECT_EQ(shown.files, QStringList({".hidden.jpg", "B.JPEG", "a.jpg", "c.bmp"}));
    EXPECT_TRUE(shown.preview);
}

} // namespace
} // namespace quoralis::test
