#include "convert/JpegReader.h"

#include "raster/AppError.h"
#include "raster/PictureLimits.h"

#include <stdexcept>

namespace quoralis {

namespace {

constexpr int greyLevels = 236;

// Turns quantised grey indices, one byte a pixel at the start of the row, into blue-green-red
// pixels in place; working from the right end never overwrites an index not yet read.
void expandGrey(std::uint8_t* row, int width, const JSAMPLE* levels)
{
    for (int x = width - 1; x >= 0; --x) {
        const std::uint8_t level = levels[row[x]];
        row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = level;
    }
}

inline std::uint8_t product(int a, int b)
{
    return std::uint8_t((a * b + 127) / 255);
}

// Adobe's encoders store inverted ink (255 means none), so there each channel times the
// inverted black already is the light that reaches the paper.
void cmykToBgr(const std::uint8_t* in, std::uint8_t* out, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, in += 4, out += 3) {
        int c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[0] = product(y, k);
        out[1] = product(m, k);
        out[2] = product(c, k);
    }
}

} // namespace

JpegReader::JpegReader(std::FILE* input) : m_source(input)
{
    m_errors.attach(*reinterpret_cast<j_common_ptr>(&m_decoder));
    if (setjmp(m_errors.jump)) {
        jpeg_destroy_decompress(&m_decoder);
        raiseError();
    }
    jpeg_create_decompress(&m_decoder);
    // Set after creation, which reads the JPEGMEM environment variable into the same field.
    m_decoder.mem->max_memory_to_use = maxMemoryToUse;
    m_scanLimit.attach(m_decoder);
    m_source.attach(m_decoder);
}

JpegReader::~JpegReader()
{
    jpeg_destroy_decompress(&m_decoder);
}

void JpegReader::raiseError() const
{
    throw AppError::jpegError(m_errors.code());
}

void JpegReader::readHeader()
{
    if (setjmp(m_errors.jump))
        raiseError();
    jpeg_read_header(&m_decoder, TRUE);
    if (!PictureLimits::accepts(m_decoder.image_width, m_decoder.image_height))
        throw AppError::pictureTooLarge(m_decoder.image_width, m_decoder.image_height);
}

void JpegReader::start()
{
    if (setjmp(m_errors.jump))
        raiseError();
    m_decoder.dct_method = JDCT_FLOAT;
    m_decoder.do_block_smoothing = TRUE;
    m_decoder.do_fancy_upsampling = TRUE;
    m_decoder.scale_num = m_decoder.scale_denom = 1;
    switch (m_decoder.jpeg_color_space) {
    case JCS_GRAYSCALE:
        // A single component is quantised by libjpeg's one-pass quantiser.
        m_output = Output::QuantisedGrey;
        m_decoder.out_color_space = JCS_GRAYSCALE;
        m_decoder.quantize_colors = TRUE;
        m_decoder.desired_number_of_colors = greyLevels;
        m_decoder.dither_mode = JDITHER_FS;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        // libjpeg turns YCCK into CMYK but not CMYK into RGB: that last step is ours.
        m_output = m_decoder.saw_Adobe_marker ? Output::InvertedCmyk : Output::Cmyk;
        m_decoder.out_color_space = JCS_CMYK;
        break;
    default:
        // Blue-green-red is the order of a BMP row; other colour spaces fail in libjpeg.
        m_output = Output::Bgr;
        m_decoder.out_color_space = JCS_EXT_BGR;
        break;
    }
    jpeg_start_decompress(&m_decoder);
    if (m_output == Output::Cmyk || m_output == Output::InvertedCmyk)
        m_cmykRow.resize(std::size_t(m_decoder.output_width) * 4);
}

void JpegReader::readRows(std::uint8_t* const* rows, int count)
{
    if (setjmp(m_errors.jump))
        raiseError();
    if (m_output == Output::Cmyk || m_output == Output::InvertedCmyk)
        readCmyk(rows, count);
    else
        readDirect(rows, count);
}

void JpegReader::readDirect(std::uint8_t* const* rows, int count)
{
    for (int done = 0; done < count;)
        done += readSome(rows + done, count - done);
    if (m_output == Output::QuantisedGrey)
        for (int i = 0; i < count; ++i)
            expandGrey(rows[i], width(), m_decoder.colormap[0]);
}

int JpegReader::readSome(std::uint8_t* const* rows, int count)
{
    const auto read =
        jpeg_read_scanlines(&m_decoder, const_cast<JSAMPARRAY>(rows), JDIMENSION(count));
    // A decoder reading from a file never suspends: no row means a read past the last one.
    if (read == 0)
        throw std::logic_error("JpegReader: read past the last row");
    return int(read);
}

void JpegReader::readCmyk(std::uint8_t* const* rows, int count)
{
    JSAMPROW cmyk = m_cmykRow.data();
    for (int i = 0; i < count; ++i) {
        readSome(&cmyk, 1);
        cmykToBgr(cmyk, rows[i], width(), m_output == Output::InvertedCmyk);
    }
}

void JpegReader::finish()
{
    if (setjmp(m_errors.jump))
        raiseError();
    jpeg_finish_decompress(&m_decoder);
}

} // namespace quoralis
