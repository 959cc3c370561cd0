// Choosing a picture until the preview is filled, as the window does it but without a window:
//   bench_load <picture.jpg|picture.bmp> [stamp.bmp]
// The picture is read by its road (a JPEG through the nameless temporary BMP), fitted to the
// stamp and the inset, and the stamp copied into the preview's canvas; the stamp is written to
// the BMP file given, to compare roads.
#include "convert/PictureLoader.h"
#include "raster/AppError.h"
#include "raster/BmpEncoder.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_load <picture> [stamp.bmp]\n");
        return 2;
    }
    using namespace quoralis;
    try {
        TBitmap preview(stampWidth, stampHeight);
        const FittedPicture fitted = PictureLoader::load(QString::fromLocal8Bit(argv[1]));
        preview.Canvas()->CopyRect(stampRect, *fitted.stamp.Canvas(), stampRect);
        if (argc == 3) {
            QFile out(QString::fromLocal8Bit(argv[2]));
            const QByteArray bytes = BmpEncoder::encode(preview);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                return 1;
        }
    } catch (const AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
