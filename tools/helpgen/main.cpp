// Writes the help documents help_1.pdf, help_2.pdf and help_3.pdf, one per wizard step, from the
// guides step1.md, step2.md and step3.md, each illustrated with a picture of the real window at
// its step; then the same in each language given whose guides lie in <guides folder>/<code>,
// into <output folder>/<code>, the window speaking that language.
// Usage: quoralis_helpgen <guides folder> <output folder> [language code]...

#include "assets/Artwork.h"
#include "tools/helpgen/HelpBook.h"
#include "tools/helpgen/SamplePhoto.h"
#include "tools/helpgen/StepPictures.h"
#include "translations/ProgramLanguage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>

using namespace quoralis::helpgen;

namespace {

void complain(const QString& message)
{
    std::fprintf(stderr, "quoralis_helpgen: %s\n", qPrintable(message));
}

bool writeGuides(const QDir& guides, const QDir& output, const QList<QImage>& pictures)
{
    if (pictures.size() != 3)
        return false;
    if (!output.mkpath(QStringLiteral("."))) {
        complain(QStringLiteral("cannot create %1").arg(output.path()));
        return false;
    }
    for (int step = 0; step < 3; ++step) {
        QFile guide(guides.filePath(QStringLiteral("step%1.md").arg(step + 1)));
        if (!guide.open(QIODevice::ReadOnly)) {
            complain(QStringLiteral("cannot read %1").arg(guide.fileName()));
            return false;
        }
        const QString pdf = output.filePath(QStringLiteral("help_%1.pdf").arg(step + 1));
        if (!HelpBook::write(QString::fromUtf8(guide.readAll()), pictures.at(step), pdf)) {
            complain(QStringLiteral("cannot write %1").arg(pdf));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // The window remembers where its dialogs were; here that goes to a scratch configuration,
    // not the user's.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        complain(QStringLiteral(
            "usage: quoralis_helpgen <guides folder> <output folder> [language code]..."));
        return 2;
    }
    // The pictures must come out the same on every machine: one style, the pinned typefaces.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString family = QStringLiteral("Liberation Sans");
    if (QFontInfo(QFont(family)).family() != family) {
        complain(QStringLiteral("typeface \"%1\" is missing").arg(family));
        return 1;
    }

    QTemporaryDir scratch;
    const QString photo = scratch.filePath(QStringLiteral("lake.jpg"));
    if (!scratch.isValid() || !SamplePhoto::draw().save(photo, "JPEG", 92)) {
        complain(QStringLiteral("cannot write the sample photo"));
        return 1;
    }
    // English first, from the guides folder itself.
    const QStringList languages = QStringList{QString()} + arguments.mid(3);
    for (const QString& language : languages) {
        const QDir guides(QDir(arguments.at(1)).filePath(language));
        const QDir output(QDir(arguments.at(2)).filePath(language));
        if (!guides.exists(QStringLiteral("step1.md")))
            continue; // a language without guides opens the English ones
        if (quoralis::ProgramLanguage::install(
                language.isEmpty() ? QStringList() : QStringList{language}) != language ||
            !quoralis::Artwork::useLanguage(language)) {
            complain(QStringLiteral("the program does not speak \"%1\"").arg(language));
            return 1;
        }
        if (!writeGuides(guides, output, StepPictures::render(photo)))
            return 1;
    }
    return 0;
}
