// Loads a picture as the program does, in a process of its own, so that a test can kill it in
// the middle of a load or run it under a file-size limit. Exits 0 when every load succeeded, 1
// with the message otherwise.
//   picture_load_probe <picture> [times] [file-size limit in bytes]
#include "convert/PictureLoader.h"
#include "raster/AppError.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const long times = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1;
    if (argc > 3) {
        // A full disk, as the writing process sees it.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = std::strtoull(argv[3], nullptr, 10);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
    }
    QCoreApplication application(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[1]);
    try {
        for (long i = 0; i < times; ++i)
            quoralis::PictureLoader::load(path);
    } catch (const quoralis::AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
