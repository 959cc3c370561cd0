#include "assets/Artwork.h"
#include "platform/TRxSlider.h"
#include "raster/BmpEncoder.h"
#include "tests/app/FormFixture.h"
#include "tests/app/WindowStamp.h"

#include <QTemporaryDir>

namespace quoralis::test {
namespace {

// The window on a screen of scale 2 (this test runs with QT_SCALE_FACTOR=2): the artwork is shown
// from its twins drawn at twice the resolution, the preview shows the stamp canvas pixel for
// pixel, and the stamp is the one made at scale 1.
class HiDpiTest : public FormFixture {
protected:
    QTemporaryDir folder;

    static QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }
    static QImage shown(TImage* image) { return rgb(image->grab(image->pictureRect()).toImage()); }
    static QImage twin(const char* name) { return rgb(Artwork::image(name, 2)); }

    // Whether every 2 × 2 block of device pixels is one colour, as when a picture of half the
    // resolution is enlarged.
    static bool pixelDoubled(const QImage& image)
    {
        for (int y = 0; y + 1 < image.height(); y += 2)
            for (int x = 0; x + 1 < image.width(); x += 2) {
                const QRgb p = image.pixel(x, y);
                if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                    image.pixel(x + 1, y + 1) != p)
                    return false;
            }
        return true;
    }

    void choosePhoto()
    {
        const QString photo = folder.filePath("photo.bmp");
        writeFile(photo, BmpEncoder::encode(patternBitmap(640, 480)));
        fake.fileDialogs.answers = {photo};
        form->ImageChoose->OnClick(form->ImageChoose);
        waitForLoad();
    }
};

TEST_F(HiDpiTest, PicturesAreShownFromTheirSharperTwins)
{
    ASSERT_EQ(form->devicePixelRatioF(), 2.0);
    const std::pair<TImage*, const char*> pictures[] = {
        {form->ImageNext, "btnNext"},
        {form->ImageHelp, "btnHelp"},
        {form->btnBackGray, "btnBackGray"},
        {form->ImageChoose, "btnChoose"},
        {form->imgTop, "imgTop"},
        {form->text1, "text1"},
        {form->btnBottomOff, "btnBottomOff"},
    };
    for (auto [image, name] : pictures)
        EXPECT_EQ(shown(image), twin(name)) << name;

    // A button that changes its picture shows the new picture's twin.
    form->FormMouseMove(form.get(), {}, 5, 200);
    form->ButtonMouseMove(TForm1::Next);
    EXPECT_EQ(shown(form->ImageNext), twin("btnNextOn"));

    next();
    next();
    const QRect thumb = form->ScrollBar1->thumbRect();
    EXPECT_FALSE(pixelDoubled(form->ScrollBar1->grab(thumb).toImage()));
}

TEST_F(HiDpiTest, ThePreviewShowsTheStampCanvasPixelForPixel)
{
    choosePhoto();
    for (int step : {0, 1}) {
        const QImage preview = rgb(form->Image2->grab().toImage());
        EXPECT_EQ(preview.size(), QSize(580, 330));
        EXPECT_EQ(preview, rgb(form->Image2->picture().image())) << "step " << step;
        next();
    }
}

TEST_F(HiDpiTest, TheStampIsTheOneMadeAtScaleOne)
{
    const QString photo = corpusPath("libjpeg-turbo/testimages/testorig.jpg");
    const QByteArray stamp =
        makeStampThroughTheWindow(*form, fake, photo, folder.filePath("scale2.jpg"));
    ASSERT_FALSE(stamp.isEmpty()) << fake.errors.messages.join("\n").toStdString();
    EXPECT_TRUE(stamp == referenceStamp(photo, folder.filePath("scale1.jpg")));
}

} // namespace
} // namespace quoralis::test
