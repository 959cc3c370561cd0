// A picture file cut short and written again while it is read, as a download still arriving or
// a file being saved over: every road reads it as a damaged file or as a picture, and nothing
// ends the process (a road that mapped the file would die of SIGBUS when the file shrinks).
#include "convert/PictureLoader.h"
#include "raster/AppError.h"
#include "raster/BmpEncoder.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/support/TestData.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace quoralis::test {
namespace {

// Rewrites the file again and again, each time cut to nothing first and then written in pieces.
void rewriteUntil(const QString& path, const QByteArray& bytes, const std::atomic<bool>& done)
{
    while (!done) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        for (qsizetype at = 0; at < bytes.size() && !done; at += 4096) {
            file.write(bytes.mid(at, 4096));
            file.flush();
        }
    }
}

TEST(ChangingFileTest, AFileRewrittenWhileItIsReadIsAPictureOrDamaged)
{
    QTemporaryDir folder;
    const QString bmp = folder.filePath("source.bmp");
    writeFile(bmp, BmpEncoder::encode(patternBitmap(1200, 800)));
    const QString jpeg = folder.filePath("source.jpg");
    ASSERT_TRUE(runTool("cjpeg", {"-outfile", jpeg, bmp}));
    const QString progressive = folder.filePath("progressive.jpg");
    ASSERT_TRUE(runTool("cjpeg", {"-progressive", "-outfile", progressive, bmp}));
    for (const QString& source : {bmp, jpeg, progressive}) {
        SCOPED_TRACE(source.toStdString());
        const QString path = folder.filePath("changing" + PictureLoader::extensionOf(source));
        const QByteArray bytes = readFile(source);
        writeFile(path, bytes);
        std::atomic<bool> done = false;
        std::thread writer(rewriteUntil, path, bytes, std::cref(done));
        int loaded = 0, refused = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1500) {
            try {
                PictureLoader::load(path);
                ++loaded;
            } catch (const AppError&) {
                ++refused;
            }
            PictureLoader::preview(path, QSize(180, 180), StopRequest::never());
        }
        done = true;
        writer.join();
        EXPECT_GT(loaded + refused, 0);
    }
}

} // namespace
} // namespace quoralis::test
