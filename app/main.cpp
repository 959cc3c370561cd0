#include "app/TForm1.h"
#include "convert/WritableTarget.h"
#include "platform/QtDesktopServices.h"
#include "platform/ScaleFactor.h"
#include "raster/Logging.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

// --help and --version are answered before Qt starts, so they work without a display.
bool answeredOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--version") {
            std::printf("quoralis %s\n", QUORALIS_VERSION);
            return true;
        }
        if (argument == "--help") {
            std::printf("Usage: quoralis [--help | --version]\n"
                        "Turns a photograph into the picture of a postage stamp.\n\n"
                        "  --help     print this help and exit\n"
                        "  --version  print the version and exit\n");
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (answeredOption(argc, argv))
        return 0;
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

    qCInfo(lcWindow) << "platform" << QGuiApplication::platformName() << "scale"
                     << qApp->devicePixelRatio();
    quoralis::QtDesktopServices desktop;
    quoralis::TForm1 form(desktop.services());
    desktop.setWindow(&form);
    form.show();
    // Without a window manager to give it, the window takes the keyboard itself.
    form.activateWindow();
    return application.exec();
}
