// Saves a stamp to the path given, as the program does, so that a test can run the save as
// another user or under a file-size limit. Exits 0 when saved, 1 with the message otherwise.
//   stamp_save_probe <path> [file-size limit in bytes]
#include "convert/WritableTarget.h"
#include "export/StampFile.h"
#include "raster/AppError.h"
#include "raster/TBitmap.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // As the program does at start-up.
    quoralis::ignoreFileSizeSignal();
    if (argc > 2) {
        // A full disk, as the writing process sees it.
        const rlim_t limit = std::strtoull(argv[2], nullptr, 10);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    }
    QGuiApplication application(argc, argv);
    quoralis::TBitmap stamp(580, 330);
    for (int y = 0; y < 330; ++y)
        for (int x = 0; x < 580; ++x)
            stamp.setPixel(x, y, quoralis::makeColor(x, y, x ^ y));
    try {
        quoralis::StampFile::save(stamp, QString::fromLocal8Bit(argv[1]));
    } catch (const quoralis::AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
