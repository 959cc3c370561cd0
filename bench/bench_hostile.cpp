// Writes the hostile files whose time and memory scripts/run-bench measures:
//   bench_hostile <output folder> <tests/data folder> <p12.jpg> <s12.jpg>
// Holes are made with a file-size change: gigabytes that take no room on disk.
#include "raster/BmpEncoder.h"
#include "raster/TBitmap.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes, qint64 sparseSize = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    return sparseSize == 0 || file.resize(sparseSize);
}

// A JPEG claiming another size in its frame header; its data then ends long before its picture.
QByteArray claiming(QByteArray jpeg, int width, int height)
{
    qsizetype sof = -1;
    for (const char* marker : {"\xFF\xC0", "\xFF\xC1", "\xFF\xC2"})
        sof = std::max(sof, jpeg.indexOf(marker));
    if (sof < 0)
        return {};
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width);
    return jpeg;
}

// One pixel of run-length data (no end of the picture), then the hole.
QByteArray rleOnePixel()
{
    QByteArray bmp = quoralis::BmpEncoder::encode(quoralis::TBitmap(1, 1)).left(54);
    bmp[10] = char(54 + 8);
    bmp[28] = 8;
    bmp[30] = 1;
    bmp[46] = 2;
    return bmp + QByteArray::fromHex("00000000ff0000000101");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_hostile <output folder> <tests/data folder> <p12.jpg> "
                             "<s12.jpg>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir data(QString::fromLocal8Bit(argv[2]));
    const QByteArray progressive = read(QString::fromLocal8Bit(argv[3]));
    const QByteArray baseline = read(QString::fromLocal8Bit(argv[4]));
    const QByteArray scans100 = read(data.filePath("convert/scans-100.jpg"));
    const QByteArray scans101 = read(data.filePath("convert/scans-101.jpg"));
    const qint64 tenGigabytes = qint64(10) << 30;
    const bool written =
        write(out.filePath("hole-after-start.jpg"), baseline.left(2), tenGigabytes) &&
        write(out.filePath("hole-for-end.jpg"), baseline.chopped(2), tenGigabytes) &&
        write(out.filePath("hole-after-end.jpg"), baseline, tenGigabytes) &&
        write(out.filePath("rle-hole.bmp"), rleOnePixel(), qint64(3) << 30) &&
        write(out.filePath("scans100-200mp.jpg"), claiming(scans100, 14142, 14142)) &&
        write(out.filePath("scans101-200mp.jpg"), claiming(scans101, 14142, 14142)) &&
        write(out.filePath("progressive-200mp.jpg"), claiming(progressive, 16384, 12207)) &&
        write(out.filePath("baseline-200mp.jpg"), claiming(baseline, 16384, 12207)) &&
        write(out.filePath("baseline-65500x3053.jpg"), claiming(baseline, 65500, 3053));
    return written ? 0 : 1;
}
