#pragma once

#include <QString>
#include <QStringList>

namespace quoralis {

// The language the program speaks: the first of the user's languages (LANGUAGE, then LC_ALL,
// LC_MESSAGES or LANG, as QLocale::system() lists them) that it has a translation for, or
// English when English comes first or none is translated. Qt's own texts (its dialogs) are
// translated into the same language.
class ProgramLanguage {
public:
    // The languages the program is translated into, by the codes of their catalogues.
    static QStringList translated();

    // Installs the translations for the user's languages into the running application, and
    // returns the language chosen: its code ("de", "pt_BR"), or an empty string for English.
    static QString install();
    // The same for these languages in order of preference ("de-DE", "pt-BR", "en"); the
    // translations installed before are taken away.
    static QString install(const QStringList& preferred);

    // The language installed last: a code, or empty for English.
    static QString current();
};

} // namespace quoralis
