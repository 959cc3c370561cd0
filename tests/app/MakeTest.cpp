#include "caption/PaletteColors.h"
#include "caption/TColorCombo.h"
#include "platform/TLabel.h"
#include "raster/BmpEncoder.h"
#include "tests/app/FormFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quoralis::test {
namespace {

// Make, through the real handler, with the save dialog answered by the test.
class MakeTest : public FormFixture {
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        const QString photo = folder.filePath("photo.bmp");
        writeFile(photo, BmpEncoder::encode(patternBitmap(640, 480)));
        fake.fileDialogs.answers = {photo};
        form->ImageChoose->OnClick(form->ImageChoose);
        next();
        next();
        ASSERT_TRUE(fake.errors.messages.isEmpty());
    }

    void make(const QString& path)
    {
        fake.fileDialogs.answers = {path};
        form->ImageBottom->OnClick(form->ImageBottom);
    }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(MakeTest, SavesTheStampAndStartsOver)
{
    const QString path = folder.filePath("stamp.jpg");
    make(path);
    ASSERT_TRUE(fake.errors.messages.isEmpty()) << fake.errors.messages.join("\n").toStdString();
    const QByteArray bytes = readFile(path);
    EXPECT_EQ(bytes.left(20).toHex(' '),
              QByteArray("ff d8 ff e0 00 10 4a 46 49 46 00 01 01 01 01 2c 01 2c 00 00"));
    EXPECT_EQ(QImage::fromData(bytes).size(), QSize(580, 330));
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_FALSE(form->Image2->Visible());
    EXPECT_EQ(form->stampKind(), std::nullopt);
    const TFileDialog& dialog = fake.fileDialogs.shown.back();
    EXPECT_EQ(dialog.Title, QStringLiteral("Save your mark"));
    EXPECT_EQ(dialog.DefaultExt, QStringLiteral(".jpg"));
    EXPECT_EQ(dialog.Filter, QStringLiteral("JPEG Image File (*.jpg)|*.jpg"));
}

TEST_F(MakeTest, TheSameStampSavedTwiceGivesTheSameFile)
{
    form->bleedRbClick();
    make(folder.filePath("first.jpg"));
    // A new stamp of the same picture, through the whole wizard again.
    fake.fileDialogs.answers = {folder.filePath("photo.bmp")};
    form->ImageChoose->OnClick(form->ImageChoose);
    next();
    form->bleedRbClick();
    form->BorderRbClick();
    form->bleedRbClick();
    next();
    make(folder.filePath("second.jpg"));
    EXPECT_EQ(readFile(folder.filePath("first.jpg")), readFile(folder.filePath("second.jpg")));
    // The offered name is the last one chosen.
    EXPECT_EQ(fake.fileDialogs.shown.back().FileName, folder.filePath("first.jpg"));
}

TEST_F(MakeTest, TheStampShowsTheCaptionOfThePreviewNotOfTheField)
{
    form->Edit1->SetText(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    ASSERT_NE(form->Label1->Caption(), form->Edit1->Text());
    const QString caption = form->Label1->Caption();
    make(folder.filePath("stamp.jpg"));
    EXPECT_EQ(form->caption().text, caption);
    EXPECT_EQ(form->Label1->Caption(), caption);
}

TEST_F(MakeTest, CancellingTheDialogWritesNothing)
{
    const TBitmap preview = form->Image2->picture();
    make(QString());
    EXPECT_EQ(form->WizardStep, 2);
    EXPECT_EQ(form->Image2->picture(), preview);
    EXPECT_EQ(files(), QStringList{"photo.bmp"});
}

TEST_F(MakeTest, AFailedSaveKeepsTheOldFileAndStaysAtStepTwo)
{
    const QString folderAsName = folder.filePath("folder.jpg");
    QDir(folder.path()).mkdir("folder.jpg");
    make(folderAsName);
    EXPECT_EQ(fake.errors.messages, QStringList("Cannot create file " + folderAsName));
    EXPECT_EQ(form->WizardStep, 2);
    EXPECT_TRUE(form->Image2->Visible());
    EXPECT_EQ(files(), QStringList{"photo.bmp"});

    // A new Make works.
    fake.errors.messages.clear();
    make(folder.filePath("stamp.jpg"));
    EXPECT_TRUE(fake.errors.messages.isEmpty());
    EXPECT_EQ(form->WizardStep, 0);
}

TEST_F(MakeTest, TheCustomColourStaysChosenAfterASave)
{
    fake.colorDialogs.answer = makeColor(10, 20, 30);
    form->ColorBox1->SetItemIndex(customColorIndex);
    form->ColorBox1->OnChange(form->ColorBox1);
    EXPECT_EQ(form->caption().font.Color, makeColor(10, 20, 30));
    make(folder.filePath("stamp.jpg"));
    next();
    next();
    EXPECT_EQ(form->ColorBox1->ItemIndex(), customColorIndex);
    EXPECT_EQ(form->Label1->Font().Color, makeColor(10, 20, 30));
    EXPECT_EQ(PaletteColors()[customColorIndex], makeColor(10, 20, 30));
    // Cancelling the dialog the next time keeps the custom colour.
    fake.colorDialogs.answer.reset();
    form->ColorBox1->OnChange(form->ColorBox1);
    EXPECT_EQ(fake.colorDialogs.openedOn.back(), makeColor(10, 20, 30));
    EXPECT_EQ(form->caption().font.Color, makeColor(10, 20, 30));
}

} // namespace
} // namespace quoralis::test
