// Choosing a picture until the preview is filled, as the window does it but without a window:
//   bench_load <picture.jpg|picture.bmp>
// The picture is read (a JPEG through the private temporary BMP), fitted to the stamp and the
// inset, and the stamp copied into the preview's canvas.
#include "convert/PictureLoader.h"
#include "raster/AppError.h"
#include "raster/StampFitter.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_load <picture>\n");
        return 2;
    }
    using namespace quoralis;
    try {
        TBitmap stamp(stampWidth, stampHeight), inset(insetWidth, insetHeight);
        TBitmap preview(stampWidth, stampHeight);
        {
            const TBitmap picture = PictureLoader::load(QString::fromLocal8Bit(argv[1]));
            StampFitter::fit(picture, stamp, inset, [] {});
        }
        preview.Canvas()->CopyRect(stampRect, *stamp.Canvas(), stampRect);
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
