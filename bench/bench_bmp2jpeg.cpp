// The stamp encoder as a command, to time against cjpeg on the same BMP file:
//   bench_bmp2jpeg <in.bmp> <out.jpg>
#include "convert/TBmpToJpeg.h"
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "raster/TBitmap.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_bmp2jpeg <in.bmp> <out.jpg>\n");
        return 2;
    }
    try {
        const quoralis::TBitmap picture =
            quoralis::BmpDecoder::decodeFile(QString::fromLocal8Bit(argv[1]));
        quoralis::TBmpToJpeg encoder;
        encoder.Image = &picture;
        encoder.JpegFile = QString::fromLocal8Bit(argv[2]);
        encoder.Execute();
    } catch (const quoralis::AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
