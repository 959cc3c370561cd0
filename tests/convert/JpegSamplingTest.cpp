// The JPEG road against the whole-picture decode for every way of sampling the colours: the road
// skips the rows no fit takes, and libjpeg's skip must leave each row it hands out exactly as a
// full decode gives it. The pictures are tall enough that the fits leave rows out between the
// rows they take, so that skips start and end inside the decoder's groups of rows.
#include "convert/PictureLoader.h"
#include "convert/TJpegToBmp.h"
#include "raster/BmpDecoder.h"
#include "raster/BmpEncoder.h"
#include "raster/StampFitter.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/support/TestData.h"

#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// Rows of the picture that differ between the two fits, to say where they went wrong.
int differingRows(const TBitmap& a, const TBitmap& b)
{
    int rows = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++rows;
                break;
            }
    return rows;
}

TEST(JpegSamplingTest, EverySamplingFitsAsFromTheWholePicture)
{
    QTemporaryDir folder;
    const QString source = folder.filePath("photo.bmp");
    writeFile(source, BmpEncoder::encode(patternBitmap(1600, 1200)));
    const char* samplings[] = {"1x1", "2x1", "2x2", "4x2", "3x2",     "2x2,1x2,1x2", "1x2",
                               "1x3", "1x4", "2x4", "4x1", "3x1,1x1", "2x2,2x1",     "2x2,1x1"};
    for (const char* sampling : samplings)
        for (const bool progressive : {false, true}) {
            const QString name = QStringLiteral("%1%2").arg(
                QLatin1String(sampling), progressive ? QStringLiteral(" progressive") : QString());
            SCOPED_TRACE(name.toStdString());
            const QString jpeg = folder.filePath(name + ".jpg");
            QStringList arguments{"-sample", QLatin1String(sampling), "-outfile", jpeg};
            if (progressive)
                arguments << "-progressive";
            ASSERT_TRUE(runTool("cjpeg", arguments << source));

            QTemporaryFile bmp;
            ASSERT_TRUE(bmp.open());
            TJpegToBmp::convert(jpeg, bmp);
            TBitmap wholeStamp, wholeInset;
            StampFitter::fit(BmpDecoder::decodeFile(bmp.fileName()), wholeStamp, wholeInset, [] {});
            const FittedPicture road = PictureLoader::load(jpeg);
            EXPECT_EQ(differingRows(road.stamp, wholeStamp), 0);
            EXPECT_EQ(differingRows(road.inset, wholeInset), 0);
        }
}

} // namespace
} // namespace quoralis::test
