#pragma once

#include <QString>

namespace quoralis {

// Finds the help document of a wizard step: "help_1.pdf", "help_2.pdf" or "help_3.pdf", in the
// current folder first, then in the program's data folder (share/quoralis beside the installed
// bin folder), since a program started from a menu runs in the user's home folder.
class HelpDocuments {
public:
    static QString fileName(int wizardStep);

    // The absolute path of the step's document, or an empty string when there is none.
    static QString locate(int wizardStep, const QString& currentFolder,
                          const QString& programFolder);
};

} // namespace quoralis
