// Writes the hostile files whose time and memory scripts/run-bench measures:
//   bench_hostile <output folder> <tests/data folder> <p12.jpg> <s12.jpg>
// Holes are made with a file-size change: gigabytes that take no room on disk.
#include "raster/BmpEncoder.h"
#include "raster/TBitmap.h"
#include "tests/convert/HostileFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// sparseSize is the file's final length, not an amount added to the bytes; 0 leaves the file as
// long as the bytes. A short write counts as a failure.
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
    // indexOf gives -1 for a marker that is absent, so the maximum stays -1 only when none of the
    // three frame headers is found.
    qsizetype sof = -1;
    for (const char* marker : {"\xFF\xC0", "\xFF\xC1", "\xFF\xC2"})
        sof = std::max(sof, jpeg.indexOf(marker));
    if (sof < 0)
        return {};
    // The marker's two bytes are followed by a two-byte length and one byte of sample precision,
    // which puts the height at 5 and the width at 7, high byte first. A height of 14142 is stored
    // as 37 3E in hexadecimal.
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width);
    return jpeg;
}

// One pixel of run-length data (no end of the picture), then the hole.
QByteArray rleOnePixel()
{
    // The first 54 bytes are the file header (14) and the information header (40). The patches
    // below turn them into an 8-bit, run-length coded picture with two palette entries of 4 bytes,
    // so its data starts at 54 + 8 = 62.
    QByteArray bmp = quoralis::BmpEncoder::encode(quoralis::TBitmap(1, 1)).left(54);
    bmp[10] = char(54 + 8);
    bmp[28] = 8;
    bmp[30] = 1;
    bmp[46] = 2;
    return bmp + QByteArray::fromHex("00000000ff0000000101");
}

// The PNG, WebP, TIFF and HEIF files of the tests, at full strength.
bool writeNewerRoads(const QDir& out)
{
    using namespace quoralis::hostile;
    QImage picture(64, 64, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QPainter(&picture).fillRect(0, 0, 32, 32, Qt::yellow);
    const qint64 threeGigabytes = qint64(3) << 30;
    const QByteArray png = pngWith(picture, {});
    QByteArray claim(4, 0);
    qToBigEndian<quint32>(0x7FFFFFFF, claim.data());
    QByteArray longWebp = webpWith(picture, {});
    qToLittleEndian<quint32>(0x7FFFFFF0, longWebp.data() + 4);
    return write(out.filePath("texts-900.png"),
                 pngWith(picture, compressedTextChunk(8'000'000).repeated(900))) &&
           write(out.filePath("tiny-texts-1m.png"),
                 pngWith(picture, pngChunk("tEXt", QByteArray("a\0b", 3)).repeated(1'000'000))) &&
           write(out.filePath("chunk-claims-2gb.png"), png.left(33) + claim + "tEXtComment") &&
           write(out.filePath("hole-after-end.png"), png, threeGigabytes) &&
           write(out.filePath("hole-for-end.png"), png.chopped(12), threeGigabytes) &&
           write(out.filePath("hole-after-riff.webp"), webpWith(picture, {}), threeGigabytes) &&
           write(out.filePath("riff-claims-2gb.webp"), longWebp, threeGigabytes) &&
           write(out.filePath("profile-claims-2gb.tif"),
                 tiffWith(picture, {{34675, 7, 0x7FFFFFFF, 1 << 20}}), threeGigabytes) &&
           write(out.filePath("strips-claim-2.5gb.tif"), tiffWith(picture, {}, 0xA0000000),
                 threeGigabytes) &&
           write(out.filePath("grid-20000.heic"), heifGrid(picture, 20000, 20000)) &&
           write(out.filePath("grid-40000.heic"), heifGrid(picture, 40000, 40000)) &&
           write(out.filePath("overlay-20000.heic"),
                 heifGrid(picture, 20000, 20000, 1, 1, "iovl")) &&
           write(out.filePath("tiles-65280.heic"), heifGrid(picture, 64, 64, 255, 256)) &&
           write(out.filePath("grid-14000.heic"), heifGrid(picture, 14000, 14000)) &&
           write(out.filePath("hole-after-data.heic"), heifGrid(picture, 128, 128, 2, 2),
                 threeGigabytes);
}

// A floating-point RGBA TIFF of 110 megapixels, under the limits, which Qt decodes to 1.76 GB:
// strips of 16 rows of a gradient, written a row at a time.
bool writeFloatTiff(const QDir& out)
{
    // A pixel is four floats, 16 bytes, so a row takes 176,000 bytes and the pixels 1,760,000,000,
    // which still fits the 32-bit offsets. The strip count rounds up; here 10000 / 16 is exactly
    // 625.
    constexpr quint32 width = 11000, height = 10000, rowBytes = width * 16, rowsPerStrip = 16;
    constexpr quint32 strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    QFile file(out.filePath("float-rgba-110mp.tif"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Keeps the low bytes of the value, so a value written in 2 bytes must be below 65536.
    const auto le = [](quint32 value, int bytes) {
        QByteArray bytesOut(4, 0);
        qToLittleEndian(value, bytesOut.data());
        return bytesOut.left(bytes);
    };
    // Positions of the parts in the order they are appended below: the directory ends at 146, then
    // come the sample sizes, the sample formats at 154, the strip offsets at 162, the strip
    // lengths at 2662 and the pixels at 5162. A tag added to the table needs entries raised with
    // it, or all of these shift.
    const quint32 entries = 11, bitsAt = 8 + 2 + 12 * entries + 4, formatAt = bitsAt + 8,
                  offsetsAt = formatAt + 8, countsAt = offsetsAt + 4 * strips,
                  pixelsAt = countsAt + 4 * strips;
    QByteArray header = "II" + le(42, 2) + le(8, 4) + le(entries, 2);
    // Each row is tag, type (3 is 16-bit, 4 is 32-bit), count, and the value or its offset. Four
    // 16-bit values take 8 bytes, more than the field's 4, so they are stored apart. TIFF wants
    // the tags in ascending order.
    const quint32 tags[][4] = {
        {256, 4, 1, width},
        {257, 4, 1, height},
        {258, 3, 4, bitsAt},
        {259, 3, 1, 1},
        {262, 3, 1, 2},
        {273, 4, strips, offsetsAt},
        {277, 3, 1, 4},
        {278, 4, 1, rowsPerStrip},
        {279, 4, strips, countsAt},
        {338, 3, 1, 2},        // unassociated alpha
        {339, 3, 4, formatAt}, // floating point
    };
    for (const auto& tag : tags)
        header += le(tag[0], 2) + le(tag[1], 2) + le(tag[2], 4) + le(tag[3], 4);
    // A zero offset to the next directory marks this one as the last.
    header += le(0, 4);
    for (int i = 0; i < 4; ++i)
        header += le(32, 2);
    for (int i = 0; i < 4; ++i)
        header += le(3, 2);
    // A full strip is 16 * 176,000 = 2,816,000 bytes, so the second starts at 5162 + 2,816,000 =
    // 2,821,162.
    for (quint32 strip = 0; strip < strips; ++strip)
        header += le(pixelsAt + strip * rowsPerStrip * rowBytes, 4);
    // The minimum shortens the last strip when the height is not a multiple of 16.
    for (quint32 strip = 0; strip < strips; ++strip)
        header += le(std::min(rowsPerStrip, height - strip * rowsPerStrip) * rowBytes, 4);
    if (file.write(header) != header.size())
        return false;
    // One buffer serves every row, which keeps memory use small while the file grows to 1.76 GB.
    QByteArray row(rowBytes, 0);
    auto* samples = reinterpret_cast<float*>(row.data());
    for (quint32 y = 0; y < height; ++y) {
        for (quint32 x = 0; x < width; ++x) {
            samples[4 * x] = float(x) / width;
            samples[4 * x + 1] = float(y) / height;
            samples[4 * x + 2] = 0.5f;
            samples[4 * x + 3] = 1.0f;
        }
        if (file.write(row) != row.size())
            return false;
    }
    return true;
}

} // namespace

// Returns 2 for a wrong number of arguments, 1 when a file could not be written and 0 when all
// were.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv); // Qt's picture writers, as plugins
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
    // The claimed sizes all lie just under 200 million pixels: 14142 * 14142 is 199,996,164 and
    // 16384 * 12207 is 199,999,488. left(2) keeps only the JPEG's start marker, and chopped(2)
    // drops the last two bytes, where its end marker stands.
    const bool written =
        write(out.filePath("hole-after-start.jpg"), baseline.left(2), tenGigabytes) &&
        write(out.filePath("hole-for-end.jpg"), baseline.chopped(2), tenGigabytes) &&
        write(out.filePath("hole-after-end.jpg"), baseline, tenGigabytes) &&
        write(out.filePath("rle-hole.bmp"), rleOnePixel(), qint64(3) << 30) &&
        write(out.filePath("scans100-200mp.jpg"), claiming(scans100, 14142, 14142)) &&
        write(out.filePath("scans101-200mp.jpg"), claiming(scans101, 14142, 14142)) &&
        write(out.filePath("progressive-200mp.jpg"), claiming(progressive, 16384, 12207)) &&
        write(out.filePath("baseline-200mp.jpg"), claiming(baseline, 16384, 12207)) &&
        write(out.filePath("baseline-65500x3053.jpg"), claiming(baseline, 65500, 3053)) &&
        writeNewerRoads(out) && writeFloatTiff(out);
    return written ? 0 : 1;
}
