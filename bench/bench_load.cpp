// Choosing a picture until the preview is filled, as the window does it but without a window:
//   bench_load <picture>
// The picture is read by the reader its extension picks (a JPEG through the private temporary
// BMP), fitted upright to the stamp and the inset, turned into sRGB, and the stamp copied into
// the preview's canvas.
#include "convert/PictureLoader.h"
#include "raster/AppError.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_load <picture>\n");
        return 2;
    }
    using namespace quoralis;
    // Qt's image readers and colour spaces need the application object.
    QCoreApplication application(argc, argv);
    try {
        TBitmap preview(stampWidth, stampHeight);
        const FittedPicture fitted = PictureLoader::fit(QString::fromLocal8Bit(argv[1]), [] {});
        preview.Canvas()->CopyRect(stampRect, *fitted.stamp.Canvas(), stampRect);
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
