#pragma once

#include <QString>

namespace quoralis {

class TFileDialog;

// Shows a file dialog; the window system's own, or a test's stand-in.
class FileDialogRunner {
public:
    virtual ~FileDialogRunner() = default;
    // The chosen path, or an empty string when the user cancelled.
    virtual QString run(const TFileDialog& dialog) = 0;
};

} // namespace quoralis
