#include "app/CommandLine.h"
#include "app/SheetCommand.h"
#include "app/TForm1.h"
#include "convert/WritableTarget.h"
#include "platform/QtDesktopServices.h"
#include "platform/ScaleFactor.h"
#include "raster/Logging.h"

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
    // `quoralis sheet ...` lays stamps out to print and needs no window.
    if (argc > 1 && std::strcmp(argv[1], "sheet") == 0)
        return quoralis::SheetCommand::main(argc, argv);
    // Help and the version are answered before Qt starts, so that they need no display.
    const QStringList given = argumentsOf(argc, argv);
    const CommandLine early = CommandLine::parse(given);
    if (early.action == CommandLine::ShowHelp) {
        std::fputs(qPrintable(CommandLine::usage(QFileInfo(given.front()).fileName())), stdout);
        return 0;
    }
    if (early.action == CommandLine::ShowVersion) {
        std::puts(qPrintable(CommandLine::version()));
        return 0;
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

    // Qt has now taken its own options (-platform and the like) from the arguments.
    const CommandLine line = CommandLine::parse(QApplication::arguments());
    if (line.action == CommandLine::Refuse) {
        std::fprintf(stderr, "quoralis: %s\n%s", qPrintable(line.problem),
                     qPrintable(CommandLine::usage(QStringLiteral("quoralis"))));
        return 2;
    }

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
    return application.exec();
}
