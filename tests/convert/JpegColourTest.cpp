// TJpegToBmp's colours: grey quantised to 236 levels, CMYK and YCCK turned into RGB.
#include "tests/convert/JpegToBmpFixture.h"

#include <QTransform>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include <jpeglib.h>

namespace quoralis::test {
namespace {

const QString reftest = QStringLiteral("jpeg-decoder/tests/reftest/images/");

TEST_F(JpegToBmpTest, GreyBecomesEqualRedGreenBlueInAtMost236Levels)
{
    ASSERT_EQ(convert(corpusPath(reftest + "grayscale_large.jpg")), "");
    const QImage image = decoded();
    ASSERT_FALSE(image.isNull());
    std::set<int> levels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Stops at the first coloured pixel, since counting red values as grey levels means
            // something only while the three channels agree.
            ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << x << "," << y;
            levels.insert(qRed(p));
        }
    EXPECT_LE(levels.size(), 236u);
    // The lower bound keeps a nearly flat result from passing the check above.
    EXPECT_GT(levels.size(), 100u) << "the picture spans most of the grey scale";
}

// Mean difference per channel between two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Both must have the same size, which the caller asserts first: the loops run over the first
    // picture's rows and read the second at the same places. Rows are fetched one by one because
    // QImage pads each to a multiple of 4 bytes.
    const QImage x = a.convertToFormat(QImage::Format_RGB888),
                 y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(x.constScanLine(row)[i] - y.constScanLine(row)[i]);
    return sum / (x.width() * x.height() * 3.0);
}

TEST_F(JpegToBmpTest, CmykAndYcckSamplesLookLikeTheirReferences)
{
    struct Sample {
        QString file;
        QImage reference;
        double maxMeanDifference;
    };
    const QImage rotated = QImage(corpusPath("libjpeg-turbo/testimages/testorig.ppm"))
                               .transformed(QTransform().rotate(180));
    // The limits are mean differences on the 0 to 255 scale. The PNG references are held to 1; the
    // last sample gets 6 for what quality 50 loses. A reference that cannot be read has an empty
    // size and is caught by the size check below.
    const Sample samples[] = {
        {reftest + "mozilla/jpg-cmyk-1.jpg", QImage(corpusPath(reftest + "mozilla/jpg-cmyk-1.png")),
         1},
        {reftest + "mozilla/jpg-cmyk-2.jpg", QImage(corpusPath(reftest + "mozilla/jpg-cmyk-2.png")),
         1},
        // YCCK at quality 50 of the same picture as testorig.ppm, turned upside down.
        {"libjpeg-turbo-seed-corpora/bugs/decompress/8bit/"
         "testorig_rot180_cmyk_411_q50_opt_rst1B_test1icc.jpg",
         rotated, 6},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.file.toStdString());
        ASSERT_EQ(convert(corpusPath(sample.file)), "");
        const QImage image = decoded();
        ASSERT_EQ(image.size(), sample.reference.size());
        EXPECT_LE(meanDifference(image, sample.reference), sample.maxMeanDifference);
    }
}

// 0 is no ink and 255 is full ink, whichever way the file stores it.
struct Ink {
    int c, m, y, k;
};

// A row of 16x16 patches of solid ink, encoded by libjpeg at quality 100.
QByteArray encodeInk(const std::vector<Ink>& patches, J_COLOR_SPACE space, bool adobe)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the encoder is created, as creating it can already
    // report errors. The standard handler ends the process on a fatal one.
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    // Starting from null and 0 makes libjpeg allocate the buffer itself. Both values are final
    // only after jpeg_finish_compress, and the caller frees the buffer.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = JDIMENSION(16 * patches.size());
    encoder.image_height = 16;
    encoder.input_components = 4;
    encoder.in_color_space = JCS_CMYK;
    // The order matters. The defaults depend on the input colour space and choose an output one,
    // which the next call replaces. That call also turns the Adobe marker on for CMYK and YCCK, so
    // the marker is set after it; otherwise the plain CMYK case would carry one.
    jpeg_set_defaults(&encoder);
    jpeg_set_colorspace(&encoder, space);
    encoder.write_Adobe_marker = adobe;
    jpeg_set_quality(&encoder, 100, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row;
    for (const Ink& ink : patches)
        for (int x = 0; x < 16; ++x)
            for (int v : {ink.c, ink.m, ink.y, ink.k})
                row.push_back(JSAMPLE(adobe ? 255 - v : v)); // Adobe stores inverted ink
    // Each line of the picture is the same, so one row is written 16 times.
    JSAMPROW rows[1] = {row.data()};
    while (encoder.next_scanline < encoder.image_height)
        jpeg_write_scanlines(&encoder, rows, 1);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

TEST_F(JpegToBmpTest, FourComponentInkBecomesTheLightItLeaves)
{
    const std::vector<Ink> patches{{0, 0, 0, 0},     {255, 0, 0, 0}, {0, 255, 0, 0},
                                   {0, 0, 255, 0},   {0, 0, 0, 255}, {0, 128, 255, 64},
                                   {200, 30, 90, 20}};
    struct Encoding {
        const char* name;
        J_COLOR_SPACE space;
        bool adobe;
    };
    // There is no YCCK without the Adobe marker: libjpeg takes four components without it for
    // plain CMYK.
    for (const Encoding e :
         {Encoding{"CMYK", JCS_CMYK, false}, Encoding{"Adobe CMYK", JCS_CMYK, true},
          Encoding{"YCCK", JCS_YCCK, true}}) {
        SCOPED_TRACE(e.name);
        ASSERT_EQ(convert(writeJpeg(encodeInk(patches, e.space, e.adobe))), "");
        const QImage image = decoded();
        ASSERT_EQ(image.size(), QSize(16 * int(patches.size()), 16));
        for (std::size_t i = 0; i < patches.size(); ++i) {
            const Ink& ink = patches[i];
            // Light left by an ink and by black multiply. For {0, 128, 255, 64} black leaves 191,
            // so red is 191, green is 127 × 191 / 255, about 95, and blue is 0.
            const auto light = [&](int v) { return (255 - v) * (255 - ink.k) / 255.0; };
            // The middle of the patch, 8 pixels in, keeps clear of its neighbours' colours. The
            // tolerance of 3 below covers rounding in the JPEG coding and the conversion.
            const QRgb p = image.pixel(16 * int(i) + 8, 8);
            EXPECT_NEAR(qRed(p), light(ink.c), 3) << "patch " << i;
            EXPECT_NEAR(qGreen(p), light(ink.m), 3) << "patch " << i;
            EXPECT_NEAR(qBlue(p), light(ink.y), 3) << "patch " << i;
        }
    }
}

} // namespace
} // namespace quoralis::test
