// Start-up to the first painted window, for scripts/run-bench to time against a bare window:
//   bench_startup quoralis   the program's window, made as main() makes it, in the language of
//                            the environment (LANGUAGE and the like)
//   bench_startup bare       an empty Qt Widgets window of the same size
// Either exits as soon as its window has been painted once.
#include "app/TForm1.h"
#include "assets/Artwork.h"
#include "platform/QtDesktopServices.h"
#include "translations/ProgramLanguage.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

// Ends the program once the window it watches has painted.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    const bool bare = argc == 2 && std::strcmp(argv[1], "bare") == 0;
    if (argc != 2 || (!bare && std::strcmp(argv[1], "quoralis") != 0)) {
        std::fprintf(stderr, "usage: bench_startup quoralis|bare\n");
        return 2;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    FirstPaint firstPaint;
    std::unique_ptr<quoralis::QtDesktopServices> desktop;
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->resize(quoralis::TForm1::clientWidth, quoralis::TForm1::clientHeight);
    } else {
        quoralis::Artwork::useLanguage(quoralis::ProgramLanguage::install());
        desktop = std::make_unique<quoralis::QtDesktopServices>();
        window = std::make_unique<quoralis::TForm1>(desktop->services());
        desktop->setWindow(window.get());
    }
    window->installEventFilter(&firstPaint);
    window->show();
    return application.exec();
}
