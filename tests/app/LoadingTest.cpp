/*
 * Plays the choice of a picture from the dialog's answer to the fitted preview, with failures and
 * cancelling on the way. click starts a load and returns, while choose also waits for its end.
 * Where the moment matters, the window is rebuilt with a loader that blocks on atomic flags, so a
 * test can act between start and finish. TearDown destroys the window first and then requires the
 * temporary folder to be empty.
 */
#include "platform/TLabel.h"
#include "raster/BmpEncoder.h"
#include "tests/app/FormFixture.h"
#include "tests/support/PrivateTemporaryFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

namespace quoralis::test {
namespace {

// Choosing a picture through the real handler, with the file dialog answered by the test.
class LoadingTest : public FormFixture {
protected:
    QTemporaryDir folder;
    PrivateTemporaryFolder temp; // the program's temporary folder during the test

    // The order matters: looked at before the window is gone, the folder could still hold a file
    // of a load under way.
    void TearDown() override
    {
        form.reset(); // a load still under way ends with the window
        EXPECT_TRUE(temp.isEmpty()) << "a temporary file was left behind";
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    // Returns while the load may still be running. An empty path stands for a cancelled dialog.
    void click(const QString& path)
    {
        fake.fileDialogs.answers = {path};
        form->ImageChoose->OnClick(form->ImageChoose);
    }

    void choose(const QString& path)
    {
        click(path);
        waitForLoad();
    }

    // A window whose loads wait, each at its start, until the test lets them go on (or they
    // are asked to stop), so that the test can act while a load is under way.
    struct HeldLoads {
        // The flags are atomic because the loading thread and the test's thread both use them.
        std::atomic<bool> started = false;
        std::atomic<bool> released = false;
        std::atomic<bool> sawStop = false;
    };
    // The loader keeps a reference to held, a local of the test, while the window lives on until
    // TearDown. The load must therefore have ended or been stopped before the test returns.
    void holdLoads(HeldLoads& held)
    {
        form = std::make_unique<TForm1>(
            fake.services, [&held](const QString& path, const StopRequest& stop) {
                held.started = true;
                while (!held.released && !stop.requested())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // Tells the two ways out of the wait apart: true after a stop request, false when
                // the test let the load go on.
                held.sawStop = stop.requested();
                // The real load follows with the same stop request, so a cancelled one can end
                // early here too.
                return PictureLoader::load(path, stop);
            });
    }
};

TEST_F(LoadingTest, ABitmapIsFittedIntoThePreview)
{
    // Already the size of the preview, so the fit leaves it unchanged and both images can be
    // compared with it. The upper-case extension of the file must not matter.
    const TBitmap picture = patternBitmap(580, 330);
    choose(file("photo.BMP", BmpEncoder::encode(picture)));
    EXPECT_TRUE(fake.errors.messages.isEmpty()) << fake.errors.messages.join("\n").toStdString();
    EXPECT_EQ(form->ImageBorder->picture(), picture);
    EXPECT_EQ(form->Image2->picture(), picture);
    EXPECT_TRUE(form->Image2->Visible());
    EXPECT_FALSE(form->imgLoading->Visible());
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(form->SkipNextDrag);
    EXPECT_EQ(form->WizardStep, 0);
    const TFileDialog& dialog = fake.fileDialogs.shown.front();
    EXPECT_EQ(dialog.Filter,
              QStringLiteral(
                  "All (*.jpg;*.jpeg;*.bmp;*.heic;*.heif;*.avif;*.png;*.webp;*.tif;*.tiff)|"
                  "*.jpg;*.jpeg;*.bmp;*.heic;*.heif;*.avif;*.png;*.webp;*.tif;*.tiff|"
                  "JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|"
                  "HEIF Image File (*.heic;*.heif)|*.heic;*.heif|AVIF Image File (*.avif)|*.avif|"
                  "PNG Image File (*.png)|*.png|WebP Image File (*.webp)|*.webp|"
                  "TIFF Image File (*.tif;*.tiff)|*.tif;*.tiff"));
}

TEST_F(LoadingTest, AJpegTakesTheJpegRoadWhateverTheCaseOfItsName)
{
    const QByteArray jpeg = readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg"));
    for (const char* name : {"a.JPEG", "b.Jpg", "c.jpeg"}) {
        // Blanks the preview before each name; otherwise the picture of the round before could
        // pass for this one's.
        form->Image2->SetPicture(TBitmap(580, 330));
        choose(file(name, jpeg));
        EXPECT_TRUE(fake.errors.messages.isEmpty()) << name;
        EXPECT_NE(form->Image2->picture(), TBitmap(580, 330)) << name;
    }
}

TEST_F(LoadingTest, FailuresShowTheirMessageAndChangeNothing)
{
    // Loaded first so that there is something to keep: after each failure both images must still
    // equal it.
    const TBitmap first = patternBitmap(580, 330);
    choose(file("first.bmp", BmpEncoder::encode(first)));
    const QByteArray jpeg = readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg"));
    // The name's extension decides how the bytes are read. The JPEG bytes that load as b.Jpg are
    // an unknown extension as photo.jpe and an invalid bitmap as jpeg.bmp, and a name without a
    // dot is reported as "(.)".
    struct Case {
        QString name;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"photo.jpe", jpeg, "Unknown picture file extension (.jpe)"},
        {"noextension", jpeg, "Unknown picture file extension (.)"},
        {"icon.ICO", jpeg, "Can only modify an image if it contains a bitmap"},
        {"jpeg.bmp", jpeg, "Bitmap image is not valid"},
        {"bitmap.jpg", BmpEncoder::encode(first), "JPEG error #53"},
        {"empty.jpg", QByteArray(), "JPEG error #42"},
    };
    for (const Case& c : cases) {
        fake.errors.messages.clear();
        choose(file(c.name, c.bytes));
        EXPECT_EQ(fake.errors.messages, QStringList(c.message)) << c.name.toStdString();
        EXPECT_EQ(form->ImageBorder->picture(), first) << c.name.toStdString();
        EXPECT_EQ(form->Image2->picture(), first) << c.name.toStdString();
        EXPECT_FALSE(form->imgLoading->Visible());
    }
    fake.errors.messages.clear();
    choose(folder.filePath("missing.jpg"));
    ASSERT_EQ(fake.errors.messages.size(), 1);
    // Only the start of the message is compared; its ending is left open.
    EXPECT_TRUE(fake.errors.messages.front().startsWith("Cannot open file "));
}

// A failure that is not the program's own, as a thread that cannot be started, is one message
// naming the picture, and the window goes on.
TEST_F(LoadingTest, AnyOtherFailureOfALoadIsAnInternalErrorNamingThePicture)
{
    form = std::make_unique<TForm1>(
        fake.services, [](const QString&, const StopRequest&) -> FittedPicture {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                    "no thread");
        });
    const QString path = file("photo.bmp", BmpEncoder::encode(patternBitmap(58, 33)));
    choose(path);
    ASSERT_EQ(fake.errors.messages.size(), 1);
    // The expected text stops after "no thread" because std::system_error adds the description of
    // its error code there, and that wording depends on the standard library.
    EXPECT_TRUE(fake.errors.messages.front().startsWith(
        QStringLiteral(
            "Quoralis could not read the picture %1: an internal error occurred (no thread")
            .arg(path)))
        << fake.errors.messages.front().toStdString();
    EXPECT_FALSE(form->imgLoading->Visible());
    EXPECT_FALSE(form->Image2->Visible());
}

TEST_F(LoadingTest, CancellingTheDialogChangesNothing)
{
    click(QString());
    EXPECT_FALSE(form->loading());
    EXPECT_FALSE(form->imgLoading->Visible());
    EXPECT_FALSE(form->Image2->Visible());
    // The dialog did open, so it is the empty answer that kept a load from starting.
    EXPECT_EQ(fake.fileDialogs.shown.size(), 1u);
}

TEST_F(LoadingTest, DuringALoadTheWindowIsBusyChooseNextAndBackWaitButHelpWorks)
{
    HeldLoads held;
    holdLoads(held);
    const TBitmap picture = patternBitmap(40, 30);
    click(file("photo.bmp", BmpEncoder::encode(picture)));
    // The loader runs on another thread; without this wait the checks below could come before it
    // has begun.
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started.load(); }));

    EXPECT_TRUE(form->loading());
    EXPECT_TRUE(form->imgLoading->Visible());
    EXPECT_EQ(form->cursor().shape(), Qt::WaitCursor);
    // These handlers are called directly, as a click would, and must leave the step alone while
    // the load is held.
    form->ImageNextClick();
    form->ImageBackClick();
    // If this choice went through, a second dialog would be counted and the missing file would
    // bring a message.
    click(QStringLiteral("/nonexistent.bmp"));
    writeFile(folder.filePath("help_1.pdf"), "%PDF-1.4\n");
    const QString previous = QDir::currentPath();
    // Help looks in the current folder, so it is switched just for this call and put back at once.
    QDir::setCurrent(folder.path());
    form->ImageHelpClick();
    QDir::setCurrent(previous);
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_EQ(fake.fileDialogs.shown.size(), 1u) << "a second Choose waits";
    EXPECT_EQ(fake.documents.opened.size(), 1);
    EXPECT_FALSE(form->Image2->Visible()) << "the images change only once the fit is complete";

    held.released = true;
    waitForLoad();
    EXPECT_TRUE(fake.errors.messages.isEmpty());
    EXPECT_TRUE(form->Image2->Visible());
    EXPECT_FALSE(form->imgLoading->Visible());
    // The load ended because it was released, not because something asked it to stop.
    EXPECT_FALSE(held.sawStop);
}

TEST_F(LoadingTest, CancelDuringALoadStopsItAtOnceAndLeavesNothing)
{
    HeldLoads held;
    holdLoads(held);
    click(file("photo.jpg", readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.started.load(); }));

    form->ImageCancelClick(); // returns once the load has stopped
    // Can be read straight away, because the cancel has waited for the loader to get past the
    // point where it sets this.
    EXPECT_TRUE(held.sawStop);
    EXPECT_FALSE(form->loading());
    // qWait keeps the event loop running, so an answer still queued would be delivered and show up
    // in the checks below.
    QTest::qWait(50); // an answer of the stopped load would arrive now
    EXPECT_TRUE(fake.errors.messages.isEmpty());
    EXPECT_FALSE(form->Image2->Visible());
}

TEST_F(LoadingTest, CancelDuringADecodeThatCannotStopDoesNotWaitForIt)
{
    // A library's decode, which checks no stop request, until the test lets it go.
    std::atomic<bool> started = false, released = false;
    // The stop request is left unnamed and unread, so the cancel has no means of ending this
    // loader; only released does.
    form = std::make_unique<TForm1>(fake.services, [&](const QString& path, const StopRequest&) {
        started = true;
        while (!released)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return PictureLoader::load(path);
    });
    click(file("photo.bmp", BmpEncoder::encode(patternBitmap(580, 330))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }));

    QElapsedTimer clock;
    clock.start();
    form->ImageCancelClick();
    // released is still false here, so the decode cannot have finished: a quick return means that
    // the cancel left it running.
    EXPECT_LT(clock.elapsed(), 50) << "the window's thread waited for the decode";
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(BackgroundWorker::abandonedWork(), 1); // main ends the process rather than wait
    released = true;
    // Besides checking the count, this keeps started and released alive until the loader, which
    // refers to them, is done.
    EXPECT_TRUE(QTest::qWaitFor([] { return BackgroundWorker::abandonedWork() == 0; }));
    QTest::qWait(20); // an answer of the abandoned load would arrive now
    EXPECT_FALSE(form->Image2->Visible());
    EXPECT_TRUE(fake.errors.messages.isEmpty());
}

} // namespace
} // namespace quoralis::test
