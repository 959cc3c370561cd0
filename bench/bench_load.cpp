// Choosing a picture until the preview is filled, as the window does it but without a window:
//   bench_load [--whole | --preview] <picture.jpg|picture.bmp> [stamp.bmp]
// The picture is read by its road, fitted to the stamp and the inset, and the stamp copied into
// the preview's canvas. With --whole it is read
// whole first, as the program once did (a JPEG converted to a temporary BMP file, that file
// decoded whole, both fits sampled from it), to compare speed, memory and the stamp itself,
// which is written to the BMP file given. With --preview it makes the file dialogs' preview of
// the picture instead.
#include "convert/PictureLoader.h"
#include "convert/TJpegToBmp.h"
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "raster/BmpEncoder.h"
#include "raster/StampFitter.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <cstring>

namespace {

using namespace quoralis;

TBitmap stampFromWholePicture(const QString& path)
{
    TBitmap picture;
    if (PictureLoader::extensionOf(path).compare(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
        QTemporaryFile bmp;
        if (!bmp.open())
            throw AppError::cannotCreateFile(bmp.fileTemplate());
        TJpegToBmp::convert(path, bmp);
        picture = BmpDecoder::decodeFile(bmp.fileName());
    } else {
        picture = BmpDecoder::decodeFile(path);
    }
    TBitmap stamp, inset;
    StampFitter::fit(picture, stamp, inset, [] {});
    return stamp;
}

} // namespace

int main(int argc, char** argv)
{
    const bool whole = argc > 1 && std::strcmp(argv[1], "--whole") == 0;
    const bool preview = argc > 1 && std::strcmp(argv[1], "--preview") == 0;
    const int first = whole || preview ? 2 : 1;
    if (argc - first != 1 && argc - first != 2) {
        std::fprintf(stderr, "usage: bench_load [--whole | --preview] <picture> [stamp.bmp]\n");
        return 2;
    }
    // Qt's image readers and colour spaces need the application object.
    QCoreApplication application(argc, argv);
    try {
        const QString path = QString::fromLocal8Bit(argv[first]);
        if (preview) {
            const PicturePreviewImage small =
                PictureLoader::preview(path, QSize(180, 180), StopRequest::never());
            std::fprintf(stderr, "%s\n",
                         qPrintable(small.image.isNull()
                                        ? QStringLiteral("no preview: %1").arg(small.error)
                                        : QStringLiteral("a preview")));
            return small.image.isNull() ? 1 : 0;
        }
        const TBitmap stamp = whole ? stampFromWholePicture(path) : PictureLoader::load(path).stamp;
        TBitmap preview(stampWidth, stampHeight);
        preview.Canvas()->CopyRect(stampRect, *stamp.Canvas(), stampRect);
        if (argc - first == 2) {
            QFile out(QString::fromLocal8Bit(argv[first + 1]));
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
