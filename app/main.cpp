#include "app/CommandLine.h"
#include "app/Subcommand.h"
#include "app/TForm1.h"
#include "assets/Artwork.h"
#include "convert/WritableTarget.h"
#include "platform/HeadlessApplication.h"
#include "platform/QtDesktopServices.h"
#include "platform/ScaleFactor.h"
#include "raster/Logging.h"
#include "translations/ProgramLanguage.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    using quoralis::CommandLine;
    // Every argument is read before Qt starts: help, the version, the commands and every mistake
    // need no display.
    const QStringList given = argumentsOf(argc, argv);
    CommandLine line = CommandLine::parse(given);
    if (line.action == CommandLine::ShowHelp || line.action == CommandLine::Refuse) {
        // Told in the user's language: read again once an application of text alone speaks it.
        const quoralis::HeadlessApplication text(quoralis::HeadlessApplication::Text);
        line = CommandLine::parse(given);
        if (line.action == CommandLine::ShowHelp) {
            std::fputs(qPrintable(CommandLine::usage(QFileInfo(given.front()).fileName())), stdout);
            return 0;
        }
        std::fprintf(stderr, "quoralis: %s\n%s", qPrintable(line.problem),
                     qPrintable(CommandLine::usage(QStringLiteral("quoralis"))));
        return 2;
    }
    switch (line.action) {
    case CommandLine::ShowVersion:
        std::puts(qPrintable(CommandLine::version()));
        return 0;
    case CommandLine::RunCommand:
        return line.command->run(line.commandArguments);
    case CommandLine::Run:
    case CommandLine::ShowHelp:
    case CommandLine::Refuse:
        break;
    }

    // Whole scale factors keep the window's outline on whole device pixels. Qt rounds the factors
    // screens report, but applies a factor set in the environment as it is given.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const bool scaleRequested = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QByteArray requestedScale = qgetenv("QT_SCALE_FACTOR");
    if (scaleRequested)
        qputenv("QT_SCALE_FACTOR", quoralis::wholeScaleFactor(requestedScale));
    quoralis::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    // Qt has read it; the programs the window starts (the help viewer) get it as it was set.
    if (scaleRequested)
        qputenv("QT_SCALE_FACTOR", requestedScale);
    QApplication::setApplicationName(QStringLiteral("Quoralis"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quoralis"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quoralis.Quoralis"));
    quoralis::Artwork::useLanguage(quoralis::ProgramLanguage::install());

    qCInfo(lcWindow) << "platform" << QGuiApplication::platformName() << "scale"
                     << qApp->devicePixelRatio();
    quoralis::QtDesktopServices desktop;
    quoralis::TForm1 form(desktop.services());
    desktop.setWindow(&form);
    form.show();
    // Without a window manager to give it, the window takes the keyboard itself.
    form.activateWindow();
    if (!line.photo.isEmpty()) {
        // Loaded once the window is on screen, so that a message shows over it.
        const QString photo = QFileInfo(line.photo).absoluteFilePath();
        QTimer::singleShot(0, &form, [&form, photo] { form.openPictureFile(photo); });
    }
    // Work left running on Cancel (a decode that cannot be interrupted) does not hold the end.
    return quoralis::BackgroundWorker::exitCode(application.exec());
}
