#include "app/TForm1.h"
#include "convert/WritableTarget.h"
#include "platform/QtDesktopServices.h"
#include "raster/Logging.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Whole scale factors keep the window's outline on whole device pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    quoralis::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quoralis"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quoralis"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quoralis.Quoralis"));

    qCInfo(lcWindow) << "platform" << QGuiApplication::platformName() << "scale"
                     << qApp->devicePixelRatio();
    quoralis::QtDesktopServices desktop;
    quoralis::TForm1 form(desktop.services());
    desktop.setWindow(&form);
    form.show();
    return application.exec();
}
