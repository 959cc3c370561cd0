// Writes the help documents help_1.pdf, help_2.pdf and help_3.pdf, one per wizard step, from the
// guides step1.md, step2.md and step3.md, each illustrated with a picture of the real window at
// its step. Usage: quoralis_helpgen <guides folder> <output folder>

#include "tools/helpgen/HelpBook.h"
#include "tools/helpgen/SamplePhoto.h"
#include "tools/helpgen/StepPictures.h"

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

} // namespace

int main(int argc, char* argv[])
{
    // The window remembers where its dialogs were; here that goes to a scratch configuration,
    // not the user's.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        complain(QStringLiteral("usage: quoralis_helpgen <guides folder> <output folder>"));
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
    const QList<QImage> pictures = StepPictures::render(photo);
    if (pictures.size() != 3)
        return 1;

    const QDir guides(arguments.at(1));
    const QDir output(arguments.at(2));
    if (!output.mkpath(QStringLiteral("."))) {
        complain(QStringLiteral("cannot create %1").arg(output.path()));
        return 1;
    }
    for (int step = 0; step < 3; ++step) {
        QFile guide(guides.filePath(QStringLiteral("step%1.md").arg(step + 1)));
        if (!guide.open(QIODevice::ReadOnly)) {
            complain(QStringLiteral("cannot read %1").arg(guide.fileName()));
            return 1;
        }
        const QString pdf = output.filePath(QStringLiteral("help_%1.pdf").arg(step + 1));
        if (!HelpBook::write(QString::fromUtf8(guide.readAll()), pictures.at(step), pdf)) {
            complain(QStringLiteral("cannot write %1").arg(pdf));
            return 1;
        }
    }
    return 0;
}
