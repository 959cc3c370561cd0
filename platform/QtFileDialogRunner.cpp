/*
 * Turns the settings of a TFileDialog into a QFileDialog, runs it, and returns the absolute path
 * chosen, or an empty string when the user cancels. The options, filters, default extension and
 * starting place are set first, then the preview pane is added. The dialog runs in a loop, so that
 * a refused path leads back to it.
 */
#include "platform/QtFileDialogRunner.h"

#include "platform/FileFilter.h"
#include "platform/KeyboardReturn.h"
#include "platform/PicturePreview.h"
#include "platform/TFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

namespace quoralis {

namespace {

// Relies on the grid layout inside Qt's own dialog; with any other layout the dialog goes without
// a preview.
void addPreviewPane(QFileDialog& dialog)
{
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    auto* preview = new PicturePreview(&dialog);
    // Adds a column to the right of the last one, from row 1 down to the bottom: in a grid of 4
    // rows and 3 columns the pane takes column 3, rows 1 to 3.
    grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &PicturePreview::showFile);
}

// The extension of a Qt name filter's first pattern: "PNG Image File (*.png)" gives "png".
QString defaultSuffixOf(const QString& nameFilter)
{
    // Searching from the end skips parentheses in the description. "(*.jpg *.jpeg)" gives "jpg",
    // while "(*.*)" gives an empty string, since the scan stops at once on the asterisk.
    const qsizetype open = nameFilter.lastIndexOf(QLatin1String("(*."));
    if (open < 0)
        return QString();
    const QString patterns = nameFilter.mid(open + 3);
    qsizetype end = 0;
    while (end < patterns.size() && patterns.at(end).isLetterOrNumber())
        ++end;
    return patterns.left(end);
}

} // namespace

QString QtFileDialogRunner::run(const TFileDialog& settings)
{
    const KeyboardReturn afterwards(m_parent);
    QFileDialog dialog(m_parent, settings.Title);
    // Has to be set before addPreviewPane asks for the layout, which a native dialog would not
    // offer.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const bool save = settings.kind() == TFileDialog::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(settings.Options & ofFileMustExist ? QFileDialog::ExistingFile
                                                          : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(settings.Options & ofOverwritePrompt));
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (settings.Options & ofForceShowHidden)
        dialog.setFilter(dialog.filter() | QDir::Hidden);
    dialog.setNameFilters(qtNameFilters(settings.Filter));
    QString suffix = settings.DefaultExt;
    // ".png" and "png" both give "png". A lone dot ends up empty, which also leaves out the
    // handler for the list of types below.
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    // An offered file name also decides the folder and wins over InitialDir; a bare name is
    // resolved against the current directory.
    if (!settings.FileName.isEmpty()) {
        const QFileInfo offered(settings.FileName);
        dialog.setDirectory(offered.absolutePath());
        dialog.selectFile(offered.fileName());
    } else if (!settings.InitialDir.isEmpty() && QFileInfo(settings.InitialDir).isDir()) {
        dialog.setDirectory(settings.InitialDir);
    }
    // A name typed without extension takes the type picked in the list of types.
    if (!suffix.isEmpty()) {
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog] {
            const QString typed = defaultSuffixOf(dialog.selectedNameFilter());
            // A type with no plain extension, such as all files, keeps the suffix set before.
            if (!typed.isEmpty())
                dialog.setDefaultSuffix(typed);
        });
    }
    if (!(settings.Options & ofEnableSizing))
        dialog.setSizeGripEnabled(false);
    addPreviewPane(dialog);

    // The continue below runs exec() again on the same dialog, with its settings and connections
    // still in place.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty())
            return QString();
        const QFileInfo file(chosen.first());
        // A folder that does not exist is refused; the user may choose again.
        if ((settings.Options & ofPathMustExist) && !file.absoluteDir().exists())
            continue;
        return file.absoluteFilePath();
    }
    return QString();
}

} // namespace quoralis
