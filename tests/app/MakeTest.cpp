/*
 * Runs a save from the click on ImageBottom to the file on disk, then checks the file, the dialogs
 * and messages recorded by fake, and the state of the form. The fixture writes a patterned photo
 * to a temporary folder, loads it and moves the wizard to step 2, where make() can be used. A
 * successful save puts the wizard back at step 0, so a test that goes on afterwards must step
 * forward again; a cancelled or failed one stays at step 2 with the preview intact.
 */
#include "caption/PaletteColors.h"
#include "caption/TColorCombo.h"
#include "export/CaptionRenderer.h"
#include "platform/Notice.h"
#include "platform/TLabel.h"
#include "platform/TRxSlider.h"
#include "raster/BmpEncoder.h"
#include "raster/StampComposer.h"
#include "raster/StampGeometry.h"
#include "tests/app/FormFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace quoralis::test {
namespace {

// Make, through the real handler, with the save dialog answered by the test.
class MakeTest : public FormFixture {
protected:
    // Created anew for each test and deleted with its contents when the fixture is destroyed.
    QTemporaryDir folder;

    // The dialog's answer must be in place before OnClick, and the load must be over before the
    // wizard moves on. One test calls this again after a save, to bring the same form back to step
    // 2 with a photo.
    void SetUp() override
    {
        const QString photo = folder.filePath("photo.bmp");
        writeFile(photo, BmpEncoder::encode(patternBitmap(640, 480)));
        fake.fileDialogs.answers = {photo};
        form->ImageChoose->OnClick(form->ImageChoose);
        waitForLoad();
        next();
        next();
        ASSERT_TRUE(fake.errors.messages.isEmpty());
    }

    // Replaces the queued answers with this one path, then clicks. An empty path stands for a
    // cancelled dialog.
    void make(const QString& path)
    {
        fake.fileDialogs.answers = {path};
        form->ImageBottom->OnClick(form->ImageBottom);
    }

    // Hidden files are included so that a dot-named leftover of a save would be noticed.
    // Directories are left out, so a folder made by a test does not appear.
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
    // The open dialog from SetUp() was recorded too; the save dialog is the latest.
    const TFileDialog& dialog = fake.fileDialogs.shown.back();
    EXPECT_EQ(dialog.Title, QStringLiteral("Save your mark"));
    EXPECT_EQ(dialog.DefaultExt, QStringLiteral(".jpg"));
    EXPECT_EQ(dialog.Filter,
              QStringLiteral("JPEG Image File (*.jpg)|*.jpg|PNG Image File (*.png)|*.png|"
                             "TIFF Image File (*.tif;*.tiff)|*.tif;*.tiff"));
}

TEST_F(MakeTest, AWordAfterMakeSaysWhereTheStampWentAndShowsItInItsFolder)
{
    const Notice& notice = *form->savedNotice;
    // isVisibleTo() tells whether the notice would show once the form does, so these checks do not
    // need the window on the screen.
    EXPECT_FALSE(notice.isVisibleTo(form.get()));
    const QString path = folder.filePath("village.png");
    make(path);
    ASSERT_TRUE(notice.isVisibleTo(form.get()));
    EXPECT_EQ(notice.text(), "The stamp was saved as village.png.");
    EXPECT_EQ(notice.toolTip(), path);
    EXPECT_EQ(notice.actionButton()->text(), "Show in folder");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(form->savedNotice);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Notification) << "a screen reader announces it";
    EXPECT_EQ(spoken->text(QAccessible::Name), notice.text());

    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_TRUE(notice.isVisibleTo(form.get())) << "moving the focus to it is no action";
    notice.actionButton()->click();
    EXPECT_EQ(fake.fileManager.shown, QStringList{path});
    EXPECT_FALSE(notice.isVisibleTo(form.get()));

    // The next stamp's word goes with the next action elsewhere in the window.
    SetUp();
    // The form is the same object as before, so the reference to its notice is still valid.
    make(folder.filePath("again.jpg"));
    ASSERT_TRUE(notice.isVisibleTo(form.get()));
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, QPoint(20, 250));
    EXPECT_FALSE(notice.isVisibleTo(form.get()));
}

// The mean difference of the channels of a decoded file and a surface over a rectangle.
double meanDifference(const QImage& file, const TBitmap& expected, const QRect& area)
{
    // QRect's bottom() and right() are the last row and column inside, hence the <= in the loops.
    // The result is in channel levels from 0 to 255: if every channel is off by 3, it is 3.0. The
    // area must not be empty, since its size is the divisor, and must lie within both pictures.
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb got = file.pixel(x, y);
            const TColor want = expected.pixel(x, y);
            sum += std::abs(qRed(got) - redOf(want)) + std::abs(qGreen(got) - greenOf(want)) +
                   std::abs(qBlue(got) - blueOf(want));
        }
    return sum / (3.0 * area.width() * area.height());
}

TEST_F(MakeTest, TheFileHoldsTheChosenKindAndTheCaptionWhereItWasPlaced)
{
    // A smooth photo, so that the file differs from its composition by JPEG's error alone.
    TBitmap gradient(640, 480);
    // Integer division keeps the ramps in range: x = 639 gives 639 * 255 / 640 = 254, and y = 479
    // gives 254 as well.
    for (int y = 0; y < gradient.Height(); ++y)
        for (int x = 0; x < gradient.Width(); ++x)
            gradient.setPixel(x, y, makeColor(x * 255 / 640, y * 255 / 480, 128));
    const QString photo = folder.filePath("gradient.bmp");
    writeFile(photo, BmpEncoder::encode(gradient));
    const QRect whole(0, 0, stampWidth, stampHeight);

    // The second pass can choose a photo again because the save that ends the first one returns
    // the wizard to step 0.
    for (StampKind kind : {StampKind::WhiteBorder, StampKind::Bleed}) {
        fake.fileDialogs.answers = {photo};
        form->ImageChoose->OnClick(form->ImageChoose);
        waitForLoad();
        next();
        kind == StampKind::Bleed ? form->bleedRbClick() : form->BorderRbClick();
        next();
        form->Edit1->SetText(QStringLiteral("HELLO"));
        form->ScrollBar1->SetValue(40);
        // Taken after the text and size are set, so that it differs from the later state by the
        // drag alone.
        const CaptionState atStart = form->caption();
        // Dragged 40 to the right and 50 down.
        form->Label1MouseDown(5, 5);
        fake.pointer.left = true;
        form->Label1MouseMove(45, 55);
        fake.pointer.left = false;
        ASSERT_EQ(form->caption().left, atStart.left + 40);
        ASSERT_EQ(form->caption().top, atStart.top + 50);

        const StampTemplates templates{form->imgBorder->picture(), form->imgRamp->picture(),
                                       form->imgBorderB->picture(), form->imgBorderB2->picture(),
                                       form->imgBorderW->picture()};
        // Builds the expected stamp by calling the composer and the renderer directly, without the
        // save handler. Subtracting 300 and 82 turns the caption's place in the window into an
        // offset within the preview.
        const auto stampOf = [&](StampKind k, const CaptionState& caption) {
            TBitmap stamp(stampWidth, stampHeight);
            StampComposer::ComposeOutput(stamp, k, form->ImageBorder->picture(),
                                         form->Image->picture(), templates);
            CaptionRenderer::render(stamp, caption.text, caption.font, caption.box(),
                                    TSize{caption.left - 300, caption.top - 82});
            return stamp;
        };
        // The state and the three comparison stamps are made before make(), which resets the
        // wizard and the stamp kind.
        const CaptionState placed = form->caption();
        const TBitmap expected = stampOf(kind, placed);
        const TBitmap otherKind =
            stampOf(kind == StampKind::Bleed ? StampKind::WhiteBorder : StampKind::Bleed, placed);
        const TBitmap notMoved = stampOf(kind, atStart);

        const QString path = folder.filePath(kind == StampKind::Bleed ? "bleed.jpg" : "border.jpg");
        make(path);
        ASSERT_TRUE(fake.errors.messages.isEmpty());
        const QImage file =
            QImage::fromData(readFile(path), "JPEG").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(file.size(), QSize(stampWidth, stampHeight));

        // The limit of 3 levels allows for JPEG loss. The wrong kind must then differ by more than
        // four times the measured error, so the test tells the kinds apart in proportion to that
        // loss.
        const double error = meanDifference(file, expected, whole);
        EXPECT_LT(error, 3.0);
        EXPECT_GT(meanDifference(file, otherKind, whole), 4 * error);
        // Where the caption is and where it was: the ink is at the new place only.
        const QRect captionArea = QRect(2 * (atStart.left - 300), 2 * (atStart.top - 82),
                                        2 * placed.box().cx + 80, 2 * placed.box().cy + 100)
                                      .intersected(whole);
        // The area is in stamp pixels, two for each preview pixel, so the drag of 40 and 50 adds
        // 80 and 100 and the rectangle spans both the old and the new place. Over the whole stamp
        // the caption's few pixels would hardly change the mean.
        EXPECT_GT(meanDifference(file, notMoved, captionArea),
                  4 * meanDifference(file, expected, captionArea));
    }
}

TEST_F(MakeTest, TheSameStampSavedTwiceGivesTheSameFile)
{
    form->bleedRbClick();
    make(folder.filePath("first.jpg"));
    // A new stamp of the same picture, through the whole wizard again.
    fake.fileDialogs.answers = {folder.filePath("photo.bmp")};
    form->ImageChoose->OnClick(form->ImageChoose);
    waitForLoad();
    next();
    // Switching to the other kind and back must leave no trace in the saved bytes.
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
    // Guards the premise: the text must be too long for the label to show whole, or the test could
    // not tell the label's caption from the field's.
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

TEST_F(MakeTest, AFailedSaveChangesNothingAndTheNextMakeWorks)
{
    form->bleedRbClick();
    form->Edit1->SetText(QStringLiteral("HELLO"));
    const TBitmap preview = form->Image2->picture();
    const CaptionState caption = form->caption();
    // The folder takes the name the stamp is to be saved under. The second path lies in a
    // directory that is never created, so both saves fail when the file is opened.
    QDir(folder.path()).mkdir("folder.jpg");
    // A name that is a folder, and a folder removed after the dialog was answered.
    for (const QString& path :
         {folder.filePath("folder.jpg"), folder.filePath("removed/stamp.jpg")}) {
        // Cleared on each pass, so the comparison demands exactly one message, for this path.
        fake.errors.messages.clear();
        make(path);
        EXPECT_EQ(fake.errors.messages, QStringList("Cannot create file " + path));
        EXPECT_EQ(form->WizardStep, 2);
        EXPECT_EQ(form->stampKind(), StampKind::Bleed);
        EXPECT_TRUE(form->Image2->Visible());
        EXPECT_EQ(form->Image2->picture(), preview);
        EXPECT_EQ(form->caption().text, caption.text);
        EXPECT_EQ(form->caption().left, caption.left);
        EXPECT_EQ(form->Label1->Caption(), QStringLiteral("HELLO"));
        // Only the photo remains: a failed save leaves no partial file behind.
        EXPECT_EQ(files(), QStringList{"photo.bmp"});
    }

    fake.errors.messages.clear();
    // Saves without reloading the photo or repeating a step, which works only if the failures left
    // the form's state whole.
    make(folder.filePath("stamp.jpg"));
    EXPECT_TRUE(fake.errors.messages.isEmpty());
    EXPECT_EQ(form->WizardStep, 0);
}

TEST_F(MakeTest, TheCustomColourStaysChosenAfterASave)
{
    fake.colorDialogs.answer = makeColor(10, 20, 30);
    // The test calls OnChange itself after setting the index; the colour then comes from the
    // answer prepared for the colour dialog.
    form->ColorBox1->SetItemIndex(customColorIndex);
    form->ColorBox1->OnChange(form->ColorBox1);
    EXPECT_EQ(form->caption().font.Color, makeColor(10, 20, 30));
    make(folder.filePath("stamp.jpg"));
    next();
    next();
    EXPECT_EQ(form->ColorBox1->ItemIndex(), customColorIndex);
    EXPECT_EQ(form->Label1->Font().Color, makeColor(10, 20, 30));
    // The chosen colour is also kept in the palette's custom entry, not just in the caption's
    // font.
    EXPECT_EQ(PaletteColors()[customColorIndex], makeColor(10, 20, 30));
    // Cancelling the dialog the next time keeps the custom colour.
    fake.colorDialogs.answer.reset();
    // With the answer reset the dialog counts as cancelled. It must have opened on the current
    // custom colour, and the caption must keep it.
    form->ColorBox1->OnChange(form->ColorBox1);
    EXPECT_EQ(fake.colorDialogs.openedOn.back(), makeColor(10, 20, 30));
    EXPECT_EQ(form->caption().font.Color, makeColor(10, 20, 30));
}

} // namespace
} // namespace quoralis::test
