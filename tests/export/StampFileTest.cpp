/*
 * Checks the files that StampFile::save() writes, and what stays untouched when it cannot write.
 * The format tests compare raw header bytes and decode the result through Qt. The others prepare a
 * folder with old files, links, pipes or locked places, then check the error text, the old content
 * and the folder listing. Each test gets its own temporary folder, and the permission tests call
 * save() through a helper process, since root passes ordinary permission checks.
 */
#include "export/StampFile.h"

#include "raster/AppError.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"
#include "tests/support/JpegSegments.h"
#include "tests/support/TestData.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace quoralis::test {
namespace {

// A picture with smooth gradients, as photos have, so that JPEG's error stays small.
TBitmap gradientStamp()
{
    TBitmap stamp(stampWidth, stampHeight);
    // Red runs from 0 to 255 across and green from 0 to 255 down. Blue goes from 128 - 41 = 87 at
    // the lower left to 128 + 72 = 200 at the upper right, so no channel leaves its range.
    for (int y = 0; y < stampHeight; ++y)
        for (int x = 0; x < stampWidth; ++x)
            stamp.setPixel(x, y, makeColor(x * 255 / 579, y * 255 / 329, 128 + (x - y) / 8));
    return stamp;
}

// The bytes of the first segment with this marker, after its length.
QByteArray segment(const QByteArray& jpeg, std::uint8_t marker)
{
    for (const JpegSegment& found : jpegSegments(jpeg))
        if (found.marker == marker)
            return found.payload;
    // A missing segment gives an empty array, so a comparison with expected bytes fails instead of
    // reading past the data.
    return {};
}

class StampFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;

    // Hidden names are listed so that a leftover temporary file would show; folders are not, so a
    // test may create some without changing the result.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(StampFileTest, WritesABaselineJpegMarked300DotsPerInch)
{
    const TBitmap stamp = gradientStamp();
    const QString path = folder.filePath("stamp.jpg");
    StampFile::save(stamp, path);
    const QByteArray bytes = readFile(path);
    // After the start marker comes the JFIF segment: length 0x0010 = 16, the name, version 1.1,
    // unit 01 for dots per inch, then 0x012c = 300 twice for the two densities, and no thumbnail.
    EXPECT_EQ(bytes.left(20).toHex(' '),
              QByteArray("ff d8 ff e0 00 10 4a 46 49 46 00 01 01 01 01 2c 01 2c 00 00"));
    // SOF0: 8 bits, 330 lines of 580, Y sampled 2×2 with table 0, Cb and Cr 1×1 with table 1.
    EXPECT_EQ(segment(bytes, 0xC0).toHex(' '),
              QByteArray("08 01 4a 02 44 03 01 22 00 02 11 01 03 11 01"));
    // The quality-90 tables: the standard ones at a fifth, in zig-zag order.
    const QByteArray tables = segment(bytes, 0xDB);
    // The first byte is the table's precision and number, the rest are divisors. The standard
    // table starts 16, 11, 12, 14, 12, 10, 16, 14; a fifth of each, rounded, is 3, 2, 2, 3, 2, 2,
    // 3, 3.
    EXPECT_EQ(tables.left(9).toHex(' '), QByteArray("00 03 02 02 03 02 02 03 03"));
    EXPECT_EQ(bytes.right(2).toHex(' '), QByteArray("ff d9"));

    const QImage decoded = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(decoded.size(), QSize(580, 330));
    double error = 0;
    for (int y = 0; y < stampHeight; ++y)
        for (int x = 0; x < stampWidth; ++x) {
            const QRgb got = decoded.pixel(x, y);
            const TColor want = stamp.pixel(x, y);
            error += std::abs(qRed(got) - redOf(want)) + std::abs(qGreen(got) - greenOf(want)) +
                     std::abs(qBlue(got) - blueOf(want));
        }
    // The sum is divided by pixels times three channels, so the limit is a mean error of two
    // levels out of 255.
    EXPECT_LT(error / (stampWidth * stampHeight * 3), 2.0);

    // Saving the same stamp twice has to give the same bytes, so nothing that varies between runs,
    // such as a time, may go into the file.
    StampFile::save(stamp, folder.filePath("again.jpg"));
    EXPECT_EQ(readFile(folder.filePath("again.jpg")), bytes);
}

TEST_F(StampFileTest, APngOrTiffNameGetsThatTypeLosslessWithItsDensity)
{
    const TBitmap stamp = gradientStamp();
    // The extension decides the type whatever its case, and a name with an unknown one, such as
    // .webp, gets a JPEG.
    struct Case {
        const char* name;
        QByteArray format;
        QByteArray magic;
    } cases[] = {
        {"stamp.png", "png", "\x89PNG"},    {"STAMP.PNG", "png", "\x89PNG"},
        {"stamp.tif", "tiff", "II*"},       {"stamp.tiff", "tiff", "II*"},
        {"stamp.jpeg", "jpeg", "\xff\xd8"}, {"stamp.webp", "jpeg", "\xff\xd8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(c.name);
        StampFile::save(stamp, path);
        EXPECT_TRUE(readFile(path).startsWith(c.magic));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), c.format);
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        // 11811 dots per metre in PNG's field, 300 per inch in TIFF's and JFIF's.
        EXPECT_EQ(qRound(read.dotsPerMeterX() * 0.0254), 300);
        EXPECT_EQ(qRound(read.dotsPerMeterY() * 0.0254), 300);
        // JPEG loses detail, so only the other two types are compared pixel by pixel, after
        // conversion to the bitmap's own format.
        if (c.format != "jpeg") {
            EXPECT_TRUE(read.convertToFormat(TBitmap::pixelFormat) == stamp.image());
        }
    }
}

TEST_F(StampFileTest, ReplacesAnExistingFileWhole)
{
    const QString path = folder.filePath("stamp.jpg");
    writeFile(path, QByteArray(100000, 'x'));
    StampFile::save(gradientStamp(), path);
    EXPECT_TRUE(readFile(path).startsWith("\xff\xd8"));
    // A single entry shows that the new content took over the old name and left no second file
    // beside it.
    EXPECT_EQ(files(), QStringList{"stamp.jpg"});
}

TEST_F(StampFileTest, AFailureKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    const QString old = folder.filePath("old.jpg");
    writeFile(old, "old content");
    QDir(folder.path()).mkdir("folder.jpg");
    // The first two cases fail because of their path. The third has a usable path, but a JPEG
    // stores its width in 16 bits, at most 65535, so a stamp 70000 wide makes the encoder fail
    // with an old file already in place.
    struct Case {
        const char* what;
        TBitmap stamp;
        QString path;
        QString message;
    } cases[] = {
        {"a folder's name", gradientStamp(), folder.filePath("folder.jpg"),
         "Cannot create file " + folder.filePath("folder.jpg")},
        {"a missing folder", gradientStamp(), folder.filePath("missing/stamp.jpg"),
         "Cannot create file " + folder.filePath("missing/stamp.jpg")},
        {"an encoding error", TBitmap(70000, 1), old, "JPEG error #"},
    };
    for (const Case& c : cases) {
        try {
            StampFile::save(c.stamp, c.path);
            ADD_FAILURE() << c.what << ": saved";
        } catch (const AppError& error) {
            // Only the start is compared, so the encoder's message may go on after the listed
            // text.
            EXPECT_TRUE(error.message().startsWith(c.message)) << c.what << ": " << error.what();
        }
        EXPECT_EQ(readFile(old), QByteArray("old content")) << c.what;
        EXPECT_EQ(files(), QStringList{"old.jpg"}) << c.what;
    }
}

TEST_F(StampFileTest, OnlyARegularFileIsEverReplaced)
{
    const QByteArray dir = QFile::encodeName(folder.path());
    ASSERT_EQ(mkfifo(dir + "/fifo.jpg", 0600), 0);
    // The link names itself, so following it never reaches a file.
    ASSERT_EQ(symlink("loop.jpg", dir + "/loop.jpg"), 0);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = dir + "/socket.jpg";
    // A socket path has a small fixed size. Staying strictly below it keeps a zero byte from the
    // cleared structure at the end of the name.
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QStringList refused{"fifo.jpg", "loop.jpg", "socket.jpg"};
    // A device of our own, reached through a link, where the process may make one.
    if (mknod(dir + "/device", S_IFCHR | 0666, makedev(1, 3)) == 0) {
        ASSERT_EQ(symlink("device", dir + "/device.jpg"), 0);
        refused << "device.jpg";
    }
    // lstat() looks at the link itself, not at its target. The structure starts zeroed, so a path
    // that has vanished gives 0 and differs from the kind noted before the save.
    const auto kind = [](const QString& path) {
        struct stat status {};
        lstat(QFile::encodeName(path).constData(), &status);
        return status.st_mode & S_IFMT;
    };
    const QStringList before = files();
    for (const QString& name : refused) {
        const QString path = folder.filePath(name);
        const mode_t was = kind(path);
        EXPECT_EQ(errorOf([&] { StampFile::save(gradientStamp(), path); }),
                  "Cannot create file " + path);
        EXPECT_EQ(kind(path), was) << name.toStdString();
    }
    // The loop has checked only the link, so the device behind it is checked on its own here.
    if (refused.contains("device.jpg")) {
        EXPECT_EQ(kind(folder.filePath("device")), mode_t(S_IFCHR));
    }
    EXPECT_EQ(files(), before);
    ::close(server);

    // A link to a regular file stays a link, and the file it names gets the stamp.
    writeFile(folder.filePath("target.jpg"), "old content");
    ASSERT_EQ(symlink("target.jpg", dir + "/link.jpg"), 0);
    StampFile::save(gradientStamp(), folder.filePath("link.jpg"));
    EXPECT_EQ(kind(folder.filePath("link.jpg")), mode_t(S_IFLNK));
    EXPECT_TRUE(readFile(folder.filePath("target.jpg")).startsWith("\xff\xd8"));
}

// The cases a root process cannot meet itself run in a probe as an unprivileged user.
class StampFilePermissionTest : public StampFileTest {
protected:
    void SetUp() override
    {
        // The unprivileged user must reach the folder.
        QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
    }

    // Runs the probe; its exit code and message.
    std::pair<int, QString> probe(const QString& path, const QString& fileSizeLimit = QString())
    {
        // The probe's path comes first in the list. As root the whole list goes to setpriv, which
        // drops to user and group 65534 and then runs the probe; otherwise the path is taken off
        // and started directly.
        QStringList arguments{QStringLiteral(QUORALIS_PROBE), path};
        if (!fileSizeLimit.isEmpty())
            arguments << fileSizeLimit;
        if (geteuid() == 0)
            arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups"} + arguments;
        QProcess process;
        process.start(geteuid() == 0 ? QStringLiteral("setpriv") : arguments.takeFirst(),
                      arguments);
        process.waitForFinished(30000);
        const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError())
                                      .trimmed()
                                      .split(QLatin1Char('\n'));
        // Only the last line of the error output counts as the message, whatever was printed
        // before it. split() returns at least one element, so last() is valid even without output.
        return {process.exitCode(), lines.last()};
    }
};

TEST_F(StampFilePermissionTest, ANotWritableFolderOrFileOrAFullDiskKeepsTheOldFile)
{
    const QString locked = folder.filePath("locked");
    QDir(folder.path()).mkdir("locked");
    writeFile(locked + "/old.jpg", "old content");
    // The old file is written before the folder loses its write permission. After this, entries
    // can be read but neither added nor replaced by the unprivileged user.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    const QString readOnly = folder.filePath("readonly.jpg");
    writeFile(readOnly, "old content");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    const QString full = folder.filePath("full.jpg");
    writeFile(full, "old content");
    // Qt's permission value has one hex digit each for owner, user, group and other, with 4 for
    // reading and 2 for writing. 0x6666 lets everyone write, so what stops this case is the size
    // limit of 4096 passed to the probe.
    QFile::setPermissions(full, QFileDevice::Permissions(0x6666));

    for (auto [path, limit] : {std::pair{locked + "/old.jpg", QString()},
                               {readOnly, QString()},
                               {full, QStringLiteral("4096")}}) {
        const auto [code, message] = probe(path, limit);
        EXPECT_EQ(code, 1) << path.toStdString();
        EXPECT_EQ(message, "Cannot create file " + path);
        EXPECT_EQ(readFile(path), QByteArray("old content")) << path.toStdString();
    }
    // No new name may appear in the locked folder either, hidden ones included.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"old.jpg"});
    EXPECT_EQ(files(), (QStringList{"full.jpg", "readonly.jpg"}));

    // The same probe saves where it may.
    EXPECT_EQ(probe(folder.filePath("fine.jpg")).first, 0);
    // Write permission is given back so that the temporary folder can delete what is inside when
    // the test ends.
    QFile::setPermissions(locked, QFileDevice::Permissions(0x7777));
}

} // namespace
} // namespace quoralis::test
