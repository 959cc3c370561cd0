// Writes a synthetic photo, as a binary PPM to standard output for cjpeg, or as a 24-bit BMP file:
//   bench_photo <width> <height> | cjpeg -quality 90 > photo.jpg
//   bench_photo <width> <height> <out.bmp>
#include "bench/SyntheticPhoto.h"
#include "raster/BmpEncoder.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: bench_photo <width> <height> [out.bmp]\n");
        return 2;
    }
    quoralis::bench::SyntheticPhoto photo(std::atoi(argv[1]), std::atoi(argv[2]));
    if (argc == 4) {
        QFile bmp(QString::fromLocal8Bit(argv[3]));
        const QByteArray bytes = quoralis::BmpEncoder::encode(photo.bitmap());
        return bmp.open(QIODevice::WriteOnly) && bmp.write(bytes) == bytes.size() ? 0 : 1;
    }
    std::printf("P6\n%d %d\n255\n", photo.width(), photo.height());
    std::vector<std::uint8_t> row(std::size_t(photo.width()) * 3);
    for (int y = 0; y < photo.height(); ++y) {
        photo.rgbRow(y, row.data());
        std::fwrite(row.data(), 1, row.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
