/*
 * Checks the preview pane from request to answer: showFile() starts a read, ready() tells when it
 * is over, and the caption and picture labels hold the result. The tests cover scaling, files that
 * give no picture, a request overtaken by the next, and a pane deleted in the middle of a read.
 */
#include "platform/PicturePreview.h"

#include "convert/PictureLoader.h"
#include "raster/BmpEncoder.h"
#include "tests/support/TestData.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace quoralis::test {
namespace {

// The dialogs' preview pane: files are read off the window's thread, under the loader's limits.
class PicturePreviewTest : public testing::Test {
protected:
    QTemporaryDir folder;
    PicturePreview preview;
    // Declared after preview because it connects to it; being destroyed first, it never outlives
    // the pane.
    QSignalSpy shown{&preview, &PicturePreview::shown};

    QString file(const QString& name, const QByteArray& bytes)
    {
        writeFile(folder.filePath(name), bytes);
        return folder.filePath(name);
    }

    QString caption() const
    {
        return preview.findChild<QLabel*>(QStringLiteral("previewCaption"))->text();
    }
    QSize picture() const
    {
        return preview.findChild<QLabel*>(QStringLiteral("previewPicture"))->pixmap().size();
    }

    // ready() has to turn true for a file that gives no picture as well, or the wait fails after
    // ten seconds.
    void showAndWait(const QString& path)
    {
        preview.showFile(path);
        EXPECT_TRUE(QTest::qWaitFor([&] { return preview.ready(); }, 10000));
    }
};

TEST_F(PicturePreviewTest, ShowsASmallPictureAndTheSize)
{
    showAndWait(file("photo.jpg", readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg"))));
    EXPECT_EQ(caption(), QStringLiteral("227 × 149"));
    // The picture is fitted to a width of 180 with its proportions kept: 149 × 180 / 227 is about
    // 118, and 100 × 180 / 300 is 60.
    EXPECT_EQ(picture(), QSize(180, 118));
    showAndWait(file("photo.bmp", BmpEncoder::encode(patternBitmap(300, 100))));
    EXPECT_EQ(caption(), QStringLiteral("300 × 100"));
    EXPECT_EQ(picture(), QSize(180, 60));
}

TEST_F(PicturePreviewTest, HostileFilesShowNothingAndNeverHang)
{
    QByteArray huge = readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg"));
    // FF C0 opens the JPEG frame header. The high byte of the height lies five bytes after its
    // start and that of the width seven, so two changed bytes make the declared size huge while
    // the data stays small.
    const qsizetype sof = huge.indexOf("\xFF\xC0");
    huge[sof + 5] = huge[sof + 7] = char(0xFF); // 65,500 a side or more
    const QString fifo = folder.filePath("fifo.jpg");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait forever.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {file("huge.jpg", huge), fifo}) {
        showAndWait(path);
        EXPECT_EQ(caption(), QString()) << path.toStdString();
        EXPECT_TRUE(picture().isEmpty()) << path.toStdString();
    }
}

TEST_F(PicturePreviewTest, AFileHighlightedInTurnReplacesTheOneBefore)
{
    const QString first =
        file("a.jpg", readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg")));
    const QString second = file("b.bmp", BmpEncoder::encode(patternBitmap(30, 20)));
    // Not waited for, so the second request arrives while the first may still be running.
    preview.showFile(first);
    showAndWait(second);
    QTest::qWait(50); // the first file's answer, if any, would arrive now
    // One signal, carrying the second path, shows that the first request gave no answer of its
    // own.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().front().toString(), second);
    EXPECT_EQ(caption(), QStringLiteral("30 × 20"));
}

TEST(PicturePreviewClosingTest, ClosingTheDialogDuringAReadThatCannotStopReturnsAtOnce)
{
    // A library call that checks no stop request, until the test lets it go.
    std::atomic<bool> started = false, released = false;
    auto* preview = new PicturePreview(nullptr, [&](const QString&, QSize, const StopRequest&) {
        started = true;
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return PicturePreviewImage{QSize(10, 10), QImage(10, 10, QImage::Format_RGB888), {}};
    });
    preview->showFile(QStringLiteral("slow.heic"));
    // The read must be under way before the pane is deleted, otherwise the test would not cover a
    // read in progress.
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }));
    QElapsedTimer clock;
    clock.start();
    delete preview; // as the dialog closes
    EXPECT_LT(clock.elapsed(), 50) << "the window's thread waited for the read";
    released = true;
    // The abandoned thread still uses started and released, which live on this stack, so the test
    // must not return before that work has ended.
    EXPECT_TRUE(QTest::qWaitFor([] { return BackgroundWorker::abandonedWork() == 0; }));
    QCoreApplication::processEvents(); // an answer to the deleted pane would crash here
}

} // namespace
} // namespace quoralis::test
