#pragma once

#include <QFlags>
#include <QString>

namespace quoralis {

class FileDialogRunner;

enum TOpenOption {
    ofOverwritePrompt = 0x01, // ask before replacing an existing file
    ofHideReadOnly = 0x02,    // no read-only check box
    ofPathMustExist = 0x04,   // the folder must exist
    ofFileMustExist = 0x08,   // the file must exist
    ofEnableSizing = 0x10,    // the dialog can be resized
    ofForceShowHidden = 0x20, // hidden files are listed
};
using TOpenOptions = QFlags<TOpenOption>;

// A file dialog with a picture preview pane. Filter holds entries of a label and its patterns,
// separated by "|", several patterns of one entry separated by ";":
// "All (*.jpg;*.bmp)|*.jpg;*.bmp|Bitmaps (*.bmp)|*.bmp".
class TFileDialog {
public:
    enum Kind { Open, Save };

    TFileDialog(Kind kind, FileDialogRunner& runner) : m_kind(kind), m_runner(&runner) {}

    QString Title;
    QString Filter;
    QString DefaultExt; // with or without its dot; added to a name typed without extension
    QString FileName;   // offered when the dialog opens; the chosen path after Execute
    QString InitialDir; // where the dialog starts when it offers no FileName
    TOpenOptions Options;

    Kind kind() const { return m_kind; }

    // Runs the dialog modally; true, with FileName set, when the user chose a file.
    bool Execute();

private:
    Kind m_kind;
    FileDialogRunner* m_runner;
};

} // namespace quoralis
