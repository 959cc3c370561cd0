#pragma once

#include <QString>
#include <QStringList>

namespace quoralis {

// Finds the help document of a wizard step: "help_1.pdf", "help_2.pdf" or "help_3.pdf". It is
// looked for in the current folder first, then in the program's data folder: share/quoralis in
// the build tree beside the program, or beside the installed bin folder, since a program started
// from a menu runs in the user's home folder. A guide in the user's language lies in a folder of
// its code beside the English one ("de/help_1.pdf") and is preferred wherever it is found.
class HelpDocuments {
public:
    static QString fileName(int wizardStep);

    // The folders looked in, in order.
    static QStringList folders(const QString& currentFolder, const QString& programFolder);

    // The absolute path of the step's document in the first folder that holds it in the language
    // given (a code such as "de"; empty for English), else in English; an empty string when none
    // does.
    static QString locate(int wizardStep, const QStringList& folders,
                          const QString& language = QString());
};

} // namespace quoralis
