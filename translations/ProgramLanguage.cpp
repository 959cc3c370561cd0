#include "translations/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

// The catalogues live in this static library, so they are registered explicitly: nothing else
// would pull their object file into the program. Q_INIT_RESOURCE must be used outside any
// namespace.
static void registerCatalogues()
{
    Q_INIT_RESOURCE(quoralis_catalogues);
}

namespace quoralis {

namespace {

const QString CatalogueFolder = QStringLiteral(":/translations/");
const QString CataloguePrefix = QStringLiteral("quoralis_");
const QString CatalogueSuffix = QStringLiteral(".qm");

QString installed;
QList<QPointer<QTranslator>> translators;

// The catalogue's code for one of the user's languages, tried as given ("pt_BR") and then by its
// language alone ("de" for "de_AT"); empty when there is none.
QString catalogueFor(const QString& language)
{
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList codes = ProgramLanguage::translated();
    if (codes.contains(name))
        return name;
    const QString alone = name.section(QLatin1Char('_'), 0, 0);
    return codes.contains(alone) ? alone : QString();
}

bool isEnglish(const QString& language)
{
    const QLocale::Language spoken = QLocale(language).language();
    return spoken == QLocale::English || spoken == QLocale::C;
}

// A translator owned by the application, installed when its catalogue loads.
bool installCatalogue(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator)) {
        translators << translator;
        return true;
    }
    delete translator;
    return false;
}

void removeCatalogues()
{
    for (QTranslator* translator : std::as_const(translators))
        delete translator; // which also uninstalls it
    translators.clear();
    installed.clear();
}

} // namespace

QStringList ProgramLanguage::translated()
{
    static const bool registered = (registerCatalogues(), true);
    Q_UNUSED(registered);
    QStringList codes;
    const QStringList files = QDir(CatalogueFolder)
                                  .entryList({CataloguePrefix + QLatin1Char('*') + CatalogueSuffix},
                                             QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(CataloguePrefix.size()).chopped(CatalogueSuffix.size());
    return codes;
}

QString ProgramLanguage::install()
{
    return install(QLocale::system().uiLanguages());
}

QString ProgramLanguage::install(const QStringList& preferred)
{
    removeCatalogues();
    for (const QString& language : preferred) {
        // English is the program's own language: a translation further down the list is not
        // what the user asked for.
        if (isEnglish(language))
            break;
        const QString code = catalogueFor(language);
        if (code.isEmpty() ||
            !installCatalogue(CataloguePrefix + code + CatalogueSuffix, CatalogueFolder))
            continue;
        installed = code;
        // Qt's dialogs in the same language, where Qt's translations are installed.
        installCatalogue(QStringLiteral("qtbase_%1.qm").arg(code),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        break;
    }
    return installed;
}

QString ProgramLanguage::current()
{
    return installed;
}

} // namespace quoralis
