#include "platform/TLabel.h"
#include "raster/BmpEncoder.h"
#include "tests/app/FormFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace quoralis::test {
namespace {

// Choosing a picture through the real handler, with the file dialog answered by the test.
class LoadingTest : public FormFixture {
protected:
    QTemporaryDir folder;
    QTemporaryDir temp; // the program's temporary folder during the test
    QByteArray oldTmp = qgetenv("TMPDIR");

    void SetUp() override { qputenv("TMPDIR", temp.path().toLocal8Bit()); }
    void TearDown() override
    {
        qputenv("TMPDIR", oldTmp);
        EXPECT_TRUE(
            QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << "a temporary file was left behind";
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        writeFile(path, bytes);
        return path;
    }

    void choose(const QString& path)
    {
        fake.fileDialogs.answers = {path};
        form->ImageChoose->OnClick(form->ImageChoose);
    }
};

TEST_F(LoadingTest, ABitmapIsFittedIntoThePreview)
{
    const TBitmap picture = patternBitmap(580, 330);
    choose(file("photo.BMP", BmpEncoder::encode(picture)));
    EXPECT_TRUE(fake.errors.messages.isEmpty()) << fake.errors.messages.join("\n").toStdString();
    EXPECT_EQ(form->ImageBorder->picture(), picture);
    EXPECT_EQ(form->Image2->picture(), picture);
    EXPECT_TRUE(form->Image2->Visible());
    EXPECT_FALSE(form->imgLoading->Visible());
    EXPECT_TRUE(form->SkipNextDrag);
    EXPECT_FALSE(form->loading());
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_EQ(fake.events.pumped, 5);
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
        form->Image2->SetPicture(TBitmap(580, 330));
        choose(file(name, jpeg));
        EXPECT_TRUE(fake.errors.messages.isEmpty()) << name;
        EXPECT_NE(form->Image2->picture(), TBitmap(580, 330)) << name;
    }
}

TEST_F(LoadingTest, FailuresShowTheirMessageAndChangeNothing)
{
    const TBitmap first = patternBitmap(580, 330);
    choose(file("first.bmp", BmpEncoder::encode(first)));
    const QByteArray jpeg = readFile(corpusPath("libjpeg-turbo/testimages/testorig.jpg"));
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
        EXPECT_FALSE(form->loading());
    }
    fake.errors.messages.clear();
    choose(folder.filePath("missing.jpg"));
    ASSERT_EQ(fake.errors.messages.size(), 1);
    EXPECT_TRUE(fake.errors.messages.front().startsWith("Cannot open file "));
}

TEST_F(LoadingTest, CancellingTheDialogChangesNothing)
{
    choose(QString());
    EXPECT_EQ(fake.events.pumped, 0);
    EXPECT_FALSE(form->Image2->Visible());
    EXPECT_EQ(fake.fileDialogs.shown.size(), 1u);
}

TEST_F(LoadingTest, ClicksDuringALoadWaitButHelpAndCancelWork)
{
    fake.events.whilePumping = [&] {
        form->ImageNextClick();
        form->ImageBackClick();
        fake.fileDialogs.answers = {QStringLiteral("/nonexistent.bmp")};
        form->ImageChoose->OnClick(form->ImageChoose);
    };
    choose(file("photo.bmp", BmpEncoder::encode(patternBitmap(40, 30))));
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_EQ(fake.fileDialogs.shown.size(), 1u);
    EXPECT_TRUE(fake.errors.messages.isEmpty());
}

} // namespace
} // namespace quoralis::test
