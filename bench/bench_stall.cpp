// How long the window's event loop stalls while pictures load:
//   bench_stall <picture>...
// The program's window loads each picture in turn, as after a Choose; a 10 ms timer on the
// window's thread records the longest gap between its ticks during each load.
#include "app/TForm1.h"
#include "platform/QtDesktopServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_stall <picture>...\n");
        return 2;
    }
    QApplication application(argc, argv);
    quoralis::QtDesktopServices desktop;
    quoralis::TForm1 form(desktop.services());
    desktop.setWindow(&form);
    form.show();

    QElapsedTimer clock;
    qint64 lastTick = 0, longestGap = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    int worst = 0;
    for (int i = 1; i < argc; ++i) {
        // Settle first: the window is shown and idle when the load starts.
        QTimer::singleShot(200, &application, &QCoreApplication::quit);
        QApplication::exec();
        clock.start();
        lastTick = longestGap = 0;
        ticks.start(10);
        QElapsedTimer load;
        load.start();
        form.loadPicture(QString::fromLocal8Bit(argv[i]));
        while (form.loading())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 loadMs = load.elapsed();
        ticks.stop();
        longestGap = std::max(longestGap, clock.nsecsElapsed() - lastTick);
        const int gapMs = int(longestGap / 1000000);
        worst = std::max(worst, gapMs);
        std::printf("%-40s load %5lld ms, longest stall of the window's loop %3d ms\n", argv[i],
                    static_cast<long long>(loadMs), gapMs);
    }
    std::printf("longest stall over all loads: %d ms (a 10 ms timer ticks every 10 ms)\n", worst);
    return 0;
}
