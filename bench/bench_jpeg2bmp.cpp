// The JPEG road's converter as a command, to time against djpeg:
//   bench_jpeg2bmp <in.jpg> <out.bmp>
#include "convert/TJpegToBmp.h"
#include "raster/AppError.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_jpeg2bmp <in.jpg> <out.bmp>\n");
        return 2;
    }
    quoralis::TJpegToBmp converter;
    converter.JpegFile = QString::fromLocal8Bit(argv[1]);
    converter.BmpFile = QString::fromLocal8Bit(argv[2]);
    try {
        converter.Execute();
    } catch (const quoralis::AppError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
