// Loading a chosen picture by its road, which never holds the picture: the same fits as from the
// whole picture for every file of the corpora, and hostile files and file-system situations
// refused with a message, quickly, leaving nothing behind. (Their time and memory are measured by
// `make bench`.)
#include "convert/PictureLoader.h"

#include "convert/JpegWorkLimit.h"
#include "convert/TJpegToBmp.h"
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "raster/BmpEncoder.h"
#include "raster/StampFitter.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/convert/HostileLoadTest.h"
#include "tests/support/TestData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quoralis::test {
namespace {

struct Outcome {
    QString error;
    TBitmap stamp, inset;
};

// The fits as the program made them from the whole picture: the JPEG converted to a BMP file,
// that file decoded whole, and both fits sampled from it.
Outcome fromWholePicture(const QString& path, bool jpeg)
{
    Outcome outcome;
    outcome.error = errorOf([&] {
        TBitmap picture;
        if (jpeg) {
            QTemporaryFile bmp;
            bmp.open();
            TJpegToBmp::convert(path, bmp);
            picture = BmpDecoder::decodeFile(bmp.fileName());
        } else {
            picture = BmpDecoder::decodeFile(path);
        }
        StampFitter::fit(picture, outcome.stamp, outcome.inset, [] {});
    });
    return outcome;
}

Outcome byRoad(const QString& path)
{
    Outcome outcome;
    outcome.error = errorOf([&] {
        FittedPicture fitted = PictureLoader::load(path);
        outcome.stamp = fitted.stamp;
        outcome.inset = fitted.inset;
    });
    return outcome;
}

void expectSameOutcome(const QString& path, bool jpeg, int& loaded)
{
    SCOPED_TRACE(path.toStdString());
    const Outcome whole = fromWholePicture(path, jpeg);
    const Outcome road = byRoad(path);
    EXPECT_EQ(road.error, whole.error);
    if (whole.error.isEmpty() && road.error.isEmpty()) {
        EXPECT_TRUE(road.stamp == whole.stamp);
        EXPECT_TRUE(road.inset == whole.inset);
        ++loaded;
    }
}

TEST(PictureLoaderTest, EveryCorpusPictureFitsAsFromTheWholePicture)
{
    QTemporaryDir folder;
    int loaded = 0;
    // The JPEG-like files, many without an extension, go to the JPEG road under a JPEG name.
    const QList<QByteArray> lines =
        readFile(corpusPath("jpeg-outcomes-libjpeg-turbo-2.1.5.tsv")).split('\n');
    for (const QByteArray& line : lines.mid(1)) {
        if (line.isEmpty())
            continue;
        const QString jpeg = folder.filePath("in.jpg");
        QFile::remove(jpeg);
        QFile::copy(corpusPath(QString::fromUtf8(line.split('\t').first())), jpeg);
        expectSameOutcome(jpeg, true, loaded);
    }
    for (const QString& name : QDir(dataPath("convert")).entryList({"*.jpg"}))
        expectSameOutcome(dataPath("convert/" + name), true, loaded);
    QDirIterator bmps(corpusPath(QString()), {QStringLiteral("*.bmp")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (bmps.hasNext())
        expectSameOutcome(bmps.next(), false, loaded);
    EXPECT_GT(loaded, 450);
}

// A picture of every stamp shape against every orientation of the crops: odd sizes, thin ones,
// and the 4:2:0 and grey roads, which decode only the rows the fits take in different ways.
TEST(PictureLoaderTest, OddSizesFitAsFromTheWholePicture)
{
    QTemporaryDir folder;
    int loaded = 0;
    const QString gradient = folder.filePath("gradient.bmp");
    for (const QSize size : {QSize(1, 1), QSize(2, 100), QSize(100, 2), QSize(581, 331),
                             QSize(1000, 569), QSize(333, 1001), QSize(1200, 17)}) {
        writeFile(gradient, BmpEncoder::encode(patternBitmap(size.width(), size.height())));
        expectSameOutcome(gradient, false, loaded);
        for (const char* switches : {"-sample 2x2", "-sample 2x1 -progressive", "-grayscale"}) {
            const QString jpeg = folder.filePath(
                QStringLiteral("%1x%2 %3.jpg").arg(size.width()).arg(size.height()).arg(switches));
            QStringList arguments = QString::fromLatin1(switches).split(' ');
            arguments << "-outfile" << jpeg << gradient;
            ASSERT_TRUE(runTool("cjpeg", arguments));
            expectSameOutcome(jpeg, true, loaded);
        }
    }
    EXPECT_EQ(loaded, 28);
}

// testorig.jpg claiming another size in its frame header.
QByteArray testorigClaiming(int width, int height)
{
    QByteArray bytes = readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg"));
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width);
    return bytes;
}

TEST_F(HostileLoadTest, TheJpegRoad)
{
    const QByteArray testorig = readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg"));
    // The 100-scan fixture claiming 512 × 512: each of its scans now visits 4,096 blocks.
    QByteArray manyScans = readFile(dataPath("convert/scans-100.jpg"));
    const qsizetype sof = manyScans.indexOf("\xFF\xC2");
    manyScans[sof + 5] = manyScans[sof + 7] = 2;
    manyScans[sof + 6] = manyScans[sof + 8] = 0;
    constexpr qint64 tenGigabytes = qint64(10) << 30;
    expectOutcomes({
        {"a FIFO", fifo("fifo.jpg"), "Cannot open file " + folder.filePath("fifo.jpg")},
        {"a link to a device", link("zero.jpg", "/dev/zero"),
         "Cannot open file " + folder.filePath("zero.jpg")},
        {"a folder", (QDir(folder.path()).mkdir("folder.jpg"), folder.filePath("folder.jpg")),
         AppError::folderNotPicture(folder.filePath("folder.jpg")).message()},
        {"a hole after the end marker", file("trailing.jpg", testorig, tenGigabytes), ""},
        {"a hole where the end marker should be",
         file("unended.jpg", testorig.chopped(2), tenGigabytes), AppError::excessData().message()},
        {"a hole after the start marker", file("start.jpg", testorig.left(2), tenGigabytes),
         AppError::excessData().message()},
        {"one side over the limit", file("wide.jpg", testorigClaiming(65501, 1)),
         AppError::pictureTooLarge(65501, 1).message()},
        {"too many pixels", file("large.jpg", testorigClaiming(20000, 10001)),
         AppError::pictureTooLarge(20000, 10001).message()},
        {"a hundred scans of a small picture", dataPath("convert/scans-100.jpg"), ""},
        {"a hundred scans of a larger one", file("scans.jpg", manyScans),
         AppError::jpegError(JpegWorkLimit::errorCode).message()},
    });
}

TEST_F(HostileLoadTest, TheBmpRoad)
{
    // A 1 × 1 run-length picture (one pixel of colour 1, then the end of the picture).
    QByteArray rle = BmpEncoder::encode(solidBitmap(1, 1, clBlack)).left(54);
    rle[10] = char(54 + 8);                         // the pixels follow a two-colour table
    rle[28] = 8;                                    // 8 bits a pixel
    rle[30] = 1;                                    // RLE8
    rle[46] = 2;                                    // colours used
    rle += QByteArray::fromHex("00000000ff000000"); // black, blue
    // A run, then no end of the picture: only the hole, which the reader need not hold.
    rle += QByteArray::fromHex("0101");
    expectOutcomes({
        {"a FIFO", fifo("fifo.bmp"), "Cannot open file " + folder.filePath("fifo.bmp")},
        {"a link to a device", link("zero.bmp", "/dev/zero"),
         "Cannot open file " + folder.filePath("zero.bmp")},
        {"run-length data with a hole", file("rle.bmp", rle, qint64(3) << 30), ""},
        {"rows with a hole",
         file("rows.bmp", BmpEncoder::encode(patternBitmap(3, 3)), qint64(3) << 30), ""},
    });
    const FittedPicture fitted = PictureLoader::load(folder.filePath("rle.bmp"));
    EXPECT_EQ(fitted.stamp.pixel(0, 0), makeColor(0, 0, 255));
}

TEST_F(HostileLoadTest, TheRoadsOfLibheifAndQtTakeOnlyRegularFiles)
{
    std::vector<Case> cases;
    for (const char* extension : {"heic", "avif", "png", "webp", "tif"}) {
        const QString name = QStringLiteral("fifo.%1").arg(extension);
        cases.push_back({name, fifo(name), "Cannot open file " + folder.filePath(name)});
        const QString device = QStringLiteral("zero.%1").arg(extension);
        cases.push_back(
            {device, link(device, "/dev/zero"), "Cannot open file " + folder.filePath(device)});
    }
    expectOutcomes(cases);
}

TEST_F(HostileLoadTest, NamesThatAreNotUtf8OpenAndShowReadably)
{
    // Old names in Latin-1, in a folder named so too: "café/señal.bmp" and a damaged "daño.png".
    const QByteArray base = QFile::encodeName(folder.path());
    const QByteArray subfolder = base + "/caf\xE9";
    ASSERT_EQ(mkdir(subfolder.constData(), 0700), 0);
    const auto create = [](const QByteArray& name, const QByteArray& bytes) {
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::write(descriptor, bytes.constData(), std::size_t(bytes.size())), bytes.size());
        ::close(descriptor);
    };
    create(subfolder + "/se\361al.bmp", BmpEncoder::encode(patternBitmap(30, 20)));
    create(base + "/da\xF1o.png", "not a picture");
    // The command line, a drop and the file dialog give them as Qt decodes them.
    const QString picture = QString::fromLocal8Bit(subfolder + "/se\361al.bmp");
    EXPECT_EQ(errorOf([&] { PictureLoader::load(picture); }), QString());
    const QString damaged = QFile::decodeName(base + "/da\xF1o.png");
    const QString message = errorOf([&] { PictureLoader::load(damaged); });
    EXPECT_TRUE(message.contains(QStringLiteral("da\uFFFDo.png"))) << message.toStdString();
    EXPECT_NE(message, AppError::cannotOpenFile(damaged).message());
    // Qt lists no name that is not UTF-8, so the temporary folder cannot remove them.
    EXPECT_EQ(::unlink((subfolder + "/se\361al.bmp").constData()), 0);
    EXPECT_EQ(::rmdir(subfolder.constData()), 0);
    EXPECT_EQ(::unlink((base + "/da\xF1o.png").constData()), 0);
}

TEST_F(HostileLoadTest, AKilledLoadLeavesNoTemporaryFile)
{
    // A photo that takes a few tens of milliseconds, loaded again and again until the kill.
    const QString photo = folder.filePath("photo.bmp");
    writeFile(photo, BmpEncoder::encode(patternBitmap(1600, 1200)));
    const QString jpeg = folder.filePath("photo.jpg");
    ASSERT_TRUE(runTool("cjpeg", {"-quality", "90", "-outfile", jpeg, photo}));
    const auto [code, message] = probe({jpeg, "100000"}, 300);
    EXPECT_NE(code, 0) << "the probe ended before it was killed";
    // TearDown checks the temporary folder.
}

TEST(PictureLoaderPreviewTest, APreviewFollowsTheLoadersLimits)
{
    QTemporaryDir folder;
    const QSize box(180, 180);
    const auto preview = [&](const QString& name, const QByteArray& bytes) {
        writeFile(folder.filePath(name), bytes);
        return PictureLoader::preview(folder.filePath(name), box, StopRequest::never());
    };
    const PicturePreviewImage photo =
        preview("photo.jpg", readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg")));
    EXPECT_EQ(photo.size, QSize(227, 149));
    EXPECT_EQ(photo.image.size(), QSize(180, 118));
    const PicturePreviewImage bitmap =
        preview("photo.bmp", BmpEncoder::encode(patternBitmap(100, 400)));
    EXPECT_EQ(bitmap.size, QSize(100, 400));
    EXPECT_EQ(bitmap.image.size(), QSize(45, 180));

    const PicturePreviewImage huge = preview("huge.jpg", testorigClaiming(65500, 65500));
    EXPECT_TRUE(huge.size.isEmpty());
    EXPECT_TRUE(huge.image.isNull());
    // A progressive picture whose coefficients would take 96 MiB: its size, but no picture.
    QByteArray progressive = readFile(dataPath("convert/progressive-444.jpg"));
    const qsizetype sof = progressive.indexOf("\xFF\xC2");
    progressive[sof + 5] = progressive[sof + 7] = char(4000 >> 8);
    progressive[sof + 6] = progressive[sof + 8] = char(4000 & 0xFF);
    const PicturePreviewImage large = preview("large.jpg", progressive);
    EXPECT_EQ(large.size, QSize(4000, 4000));
    EXPECT_TRUE(large.image.isNull());
}

} // namespace
} // namespace quoralis::test
