/*
 * Prints from the form through a fake print dialog and checks what the dialog was asked, the PDF
 * that resulted and the button itself. The fixture loads a photo and shows the window but stays at
 * step 0; toStepTwo or next moves on to where printing is possible. The fake keeps a record of
 * each dialog in turn, along with the last description and PDF, and the tests read these after a
 * click. Pictures are taken back out of the PDF so that the printed stamp can be compared with the
 * saved one pixel by pixel.
 */
#include "export/StampFileReader.h"
#include "platform/TLabel.h"
#include "platform/TRxSlider.h"
#include "raster/BmpEncoder.h"
#include "raster/StampGeometry.h"
#include "tests/app/FormFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace quoralis::test {
namespace {

// Printing at step 2, with the print dialog stood in for: what it is asked, and the PDF the
// sheet makes on A4.
class PrintTest : public FormFixture {
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        // A smooth photo, so that two JPEG encodings of one stamp differ by their error alone.
        TBitmap gradient(640, 480);
        for (int y = 0; y < gradient.Height(); ++y)
            for (int x = 0; x < gradient.Width(); ++x)
                gradient.setPixel(x, y, makeColor(x * 255 / 640, y * 255 / 480, 128));
        const QString photo = folder.filePath("photo.bmp");
        writeFile(photo, BmpEncoder::encode(gradient));
        fake.fileDialogs.answers = {photo};
        form->ImageChoose->OnClick(form->ImageChoose);
        waitForLoad();
        // The window has to be shown and active, because the tests send Ctrl+P as a real key press
        // and ask isVisible of the print button.
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Counts on the wizard being at step 0 with the photo loaded, as SetUp leaves it. The kind is
    // chosen between the two steps and the caption after them.
    void toStepTwo()
    {
        next();
        form->bleedRbClick();
        next();
        form->Edit1->SetText(QStringLiteral("HELLO"));
        form->ScrollBar1->SetValue(40);
    }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
};

// The pictures a PDF written by Qt holds, each as its JPEG data.
QList<QImage> picturesIn(const QByteArray& pdf)
{
    QList<QImage> pictures;
    // DCTDecode is PDF's name for JPEG data, so each place it occurs marks one picture. Searching
    // on from at + 1 keeps the same place from being found twice.
    for (qsizetype at = pdf.indexOf("/DCTDecode"); at >= 0;
         at = pdf.indexOf("/DCTDecode", at + 1)) {
        // The 7 is the length of "stream\n", so start is the first byte of the picture. The data
        // ends before the line break in front of endstream.
        const qsizetype start = pdf.indexOf("stream\n", at) + 7;
        const qsizetype end = pdf.indexOf("\nendstream", start);
        pictures << QImage::fromData(pdf.mid(start, end - start), "JPEG")
                        .convertToFormat(QImage::Format_RGB32);
    }
    return pictures;
}

// The size of a sets the pixels compared, so b must be at least as large.
double meanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST_F(PrintTest, TheButtonAndCtrlPOpenThePrintDialogAtStepTwoOnly)
{
    // Each round ends with next(), so the loop also brings the wizard to step 2 for the checks
    // after it.
    for (int step : {0, 1}) {
        EXPECT_FALSE(form->ImagePrint->isVisible()) << step;
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(fake.printDialogs.shown.empty()) << step;
        next();
    }
    ASSERT_EQ(form->WizardStep, 2);
    EXPECT_TRUE(form->ImagePrint->isVisible());
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    form->ImagePrint->OnClick(form->ImagePrint);
    // One dialog came from the key and one from the click.
    ASSERT_EQ(fake.printDialogs.shown.size(), 2u);
    const PrintDialogRunner::Request& request = fake.printDialogs.shown.front();
    EXPECT_EQ(request.title, "Print stamps");
    EXPECT_EQ(request.layouts, QStringList({"One stamp", "A row", "A full sheet"}));
    EXPECT_EQ(request.option, "Crop marks");
    // 580 pixels at 300 dpi are 580 / 300 * 25.4 = 49.1 mm, and 330 pixels are 27.9 mm.
    EXPECT_EQ(fake.printDialogs.described, "36 stamps of 49.1 × 27.9 mm on A4");
    // Printing saves nothing and the wizard stays where it is.
    EXPECT_EQ(form->WizardStep, 2);
    EXPECT_TRUE(fake.fileDialogs.shown.size() == 1) << "only the open dialog of the photo";
    EXPECT_EQ(files(), QStringList{"photo.bmp"});
    EXPECT_TRUE(fake.errors.messages.isEmpty());
}

TEST_F(PrintTest, PrintsTheStampMakeSavesAndMakeStillWorks)
{
    toStepTwo();
    // Printing comes first, because the save takes the wizard back to step 0.
    form->ImagePrint->OnClick(form->ImagePrint);
    const QList<QImage> printed = picturesIn(fake.printDialogs.pdf);
    ASSERT_EQ(printed.size(), 1) << "the stamp is held once however often it is placed";
    ASSERT_EQ(printed.front().size(), QSize(stampWidth, stampHeight));

    const QString path = folder.filePath("stamp.jpg");
    fake.fileDialogs.answers = {path};
    form->ImageBottom->OnClick(form->ImageBottom);
    ASSERT_TRUE(fake.errors.messages.isEmpty()) << fake.errors.messages.join('\n').toStdString();
    EXPECT_EQ(form->WizardStep, 0);
    const QImage saved = StampFileReader::read(path).convertToFormat(QImage::Format_RGB32);
    // Two encodings of the same pixels; the caption a pixel off would differ several times more.
    const double error = meanDifference(printed.front(), saved);
    EXPECT_LT(error, 1.5);
    // The copy starts one pixel further right, so the picture moves left by one and its last
    // column, outside the original, is black. It shows how large the difference is for a shift of
    // a single pixel.
    QImage shifted = saved.copy(1, 0, stampWidth, stampHeight);
    EXPECT_GT(meanDifference(printed.front(), shifted), 3 * error);
}

TEST_F(PrintTest, TheChoicesPlaceOneStampARowOrAFullSheetAndAreKept)
{
    toStepTwo();
    struct Case {
        int layout;
        const char* described;
    } cases[] = {{0, "1 stamp of 49.1 × 27.9 mm on A4"},
                 {1, "4 stamps of 49.1 × 27.9 mm on A4"},
                 {2, "36 stamps of 49.1 × 27.9 mm on A4"}};
    for (const Case& c : cases) {
        // Crop marks are off for the row alone, so that a kept choice can be told from the first
        // offer.
        fake.printDialogs.answer = PrintDialogRunner::Choices{c.layout, c.layout != 1};
        form->ImagePrint->OnClick(form->ImagePrint);
        EXPECT_EQ(fake.printDialogs.described, c.described);
    }
    // The next print offers what was chosen last; the first offered a full sheet with marks.
    fake.printDialogs.answer.reset();
    form->ImagePrint->OnClick(form->ImagePrint);
    EXPECT_EQ(fake.printDialogs.offered.front().layout, 2);
    EXPECT_TRUE(fake.printDialogs.offered.front().option);
    EXPECT_EQ(fake.printDialogs.offered.back().layout, 2);
    EXPECT_EQ(fake.printDialogs.offered.back().option, true);
    // The third dialog offers what was chosen in the second: a row without marks. This is the
    // telling check, because the last choice, a full sheet with marks, is the same as the very
    // first offer.
    EXPECT_EQ(fake.printDialogs.offered[2].layout, 1);
    EXPECT_FALSE(fake.printDialogs.offered[2].option);
}

TEST_F(PrintTest, APaperTooSmallForAStampIsReported)
{
    toStepTwo();
    // A page 40 mm square without margins is narrower than the 49.1 mm of a stamp.
    fake.printDialogs.page = QPageLayout(QPageSize(QSizeF(40, 40), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF());
    form->ImagePrint->OnClick(form->ImagePrint);
    ASSERT_EQ(fake.errors.messages.size(), 1);
    EXPECT_TRUE(fake.errors.messages.front().startsWith("Not even one stamp fits"));
    EXPECT_EQ(form->WizardStep, 2);
}

TEST_F(PrintTest, TheButtonHasAPlaceOfItsOwnAndANameForScreenReaders)
{
    toStepTwo();
    const QRect place = form->ImagePrint->geometry();
    EXPECT_EQ(place, QRect(202, 24, 82, 33));
    EXPECT_TRUE(form->windowRgn().contains(place));
    for (QWidget* other : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Hidden controls are passed over, as they may share the place without being in the way at
        // this step.
        if (other == form->ImagePrint || !other->isVisibleTo(form.get()))
            continue;
        EXPECT_FALSE(other->geometry().intersects(place)) << other->objectName().toStdString();
    }
    EXPECT_EQ(form->ImagePrint->accessibleName(), "Print");
    EXPECT_EQ(form->ImagePrint->focusPolicy(), Qt::TabFocus);
    // Its pictures change as the other picture buttons' do.
    form->ButtonMouseDown(TForm1::Print);
    EXPECT_TRUE(shows(form->ImagePrint, form->btnPrintClick));
    form->ButtonMouseUp(TForm1::Print);
    EXPECT_TRUE(shows(form->ImagePrint, form->btnPrintOn));
    // (10, 10) lies outside the button, so the move counts as leaving it and brings back the plain
    // picture.
    form->FormMouseMove(form.get(), {}, 10, 10);
    EXPECT_TRUE(shows(form->ImagePrint, form->btnPrint));
}

} // namespace
} // namespace quoralis::test
