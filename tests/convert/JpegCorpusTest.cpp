// Every JPEG-like file of the public corpora either converts to a BMP file of the size its
// header gives, or fails with the JPEG error libjpeg-turbo 2.1.5 raises for it, as tabulated in
// jpeg-outcomes-libjpeg-turbo-2.1.5.tsv. The few files where the program knowingly differs
// from that table are listed below with the reason.
#include "convert/TJpegToBmp.h"
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/support/TestData.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace quoralis::test {
namespace {

// The table was made decoding each file in its own colour space, under a cap of 100 MP that
// it reported as error 41.
const std::map<QString, QString> departures = {
    // Over 200 MP or 65,500 a side: refused by the program's own limit, from the header.
    {"jpeg-decoder/tests/crashtest/images/max_size.jpg",
     AppError::pictureTooLarge(65535, 65535).message()},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg/edges-only/images/"
     "id:000245,src:000000,op:flip16,pos:163,+cov.jpg",
     AppError::pictureTooLarge(32, 65503).message()},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg/edges-only/images/"
     "id:000246,src:000000,op:flip16,pos:165,+cov.jpg",
     AppError::pictureTooLarge(65503, 32).message()},
    {"jpeg-decoder/tests/crashtest/images/imagetestsuite/6903d4538fd33c8fd0ded32cb30d618e.jpg",
     AppError::pictureTooLarge(49157, 27397).message()},
    {"libjpeg-turbo-seed-corpora/bugs/decompress/github_197/"
     "poc-a5182a46ba91d856f7a357927405d4912e673f29bb798a56a01349929704aee8_min",
     AppError::pictureTooLarge(35584, 18696).message()},
    {"libjpeg-turbo-seed-corpora/bugs/decompress/github_198/"
     "poc-798a065f0eac4a5e58a2204400fe462ad0eb3567026e79375dce0be05d129780_min",
     AppError::pictureTooLarge(3617, 64508).message()},
    // 2, 7, 8 or 9 components: no colour space libjpeg can turn into RGB, so asking for RGB
    // fails at the start of decoding ("Unsupported color conversion request"), before the
    // damage the table reports further on.
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg/edges-only/images/"
     "id:004630,src:004598,op:arith8,pos:93,val:+9.jpg",
     "JPEG error #27"},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg/edges-only/images/"
     "id:004993,src:004992,op:flip2,pos:85.jpg",
     "JPEG error #27"},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg/edges-only/images/"
     "id:005108,src:005103,op:arith8,pos:89,val:-3.jpg",
     "JPEG error #27"},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg/edges-only/images/"
     "id:005700,src:005105+005691,op:splice,rep:1.jpg",
     "JPEG error #27"},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg/edges-only/images/"
     "id:005758,sync:jpeg_turbo,src:004354.jpg",
     "JPEG error #27"},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg_turbo/edges-only/images/"
     "id:003602,src:003598,op:havoc,rep:1.jpg",
     "JPEG error #27"},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg_turbo/edges-only/images/"
     "id:003632,src:003613,op:havoc,rep:8.jpg",
     "JPEG error #27"},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg_turbo/edges-only/images/"
     "id:003659,src:003627,op:flip1,pos:107.jpg",
     "JPEG error #27"},
    {"libjpeg-turbo-seed-corpora/afl-testcases/jpeg_turbo/edges-only/images/"
     "id:004316,src:004309,op:arith8,pos:95,val:-30.jpg",
     "JPEG error #27"},
};

struct CorpusFile {
    QString file;
    QString error; // "" when the file converts
    QSize size;    // of the picture, when it converts
};

std::vector<CorpusFile> corpusFiles()
{
    std::vector<CorpusFile> files;
    const QList<QByteArray> lines =
        readFile(corpusPath("jpeg-outcomes-libjpeg-turbo-2.1.5.tsv")).split('\n');
    for (const QByteArray& line : lines.mid(1)) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 5)
            continue;
        CorpusFile f{QString::fromUtf8(fields[0]), {}, {}};
        if (fields[1] == "ERR")
            f.error = AppError::jpegError(fields[2].toInt()).message();
        const QList<QByteArray> size = fields[4].split('x');
        f.size = QSize(size.value(0).toInt(), size.value(1).toInt());
        if (const auto d = departures.find(f.file); d != departures.end())
            f.error = d->second;
        files.push_back(f);
    }
    return files;
}

TEST(JpegCorpus, EveryFileConvertsOrFailsWithItsJpegError)
{
    const std::vector<CorpusFile> files = corpusFiles();
    ASSERT_EQ(files.size(), 304u);
    QTemporaryDir folder;
    int converted = 0;
    for (const CorpusFile& f : files) {
        SCOPED_TRACE(f.file.toStdString());
        TJpegToBmp converter;
        converter.JpegFile = corpusPath(f.file);
        converter.BmpFile = folder.filePath("out.bmp");
        EXPECT_EQ(errorOf([&] { converter.Execute(); }), f.error);
        const QByteArray bmp = readFile(converter.BmpFile);
        if (f.error.isEmpty()) {
            const QImage written = readBmp24(bmp);
            EXPECT_EQ(written.size(), f.size);
            // And the program's BMP reader, the next step of the road, loads it as written.
            TBitmap loaded;
            EXPECT_EQ(errorOf([&] { loaded = BmpDecoder::decodeFile(converter.BmpFile); }), "");
            EXPECT_EQ(loaded.image().convertToFormat(QImage::Format_RGB888), written);
            ++converted;
        } else {
            EXPECT_TRUE(bmp.isEmpty());
        }
    }
    EXPECT_EQ(converted, 120);
}

} // namespace
} // namespace quoralis::test
