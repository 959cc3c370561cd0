#include "convert/JpegReader.h"

#include "raster/AppError.h"
#include "raster/PictureLimits.h"

#include <algorithm>
#include <jerror.h>
#include <stdexcept>

namespace quoralis {

namespace {

constexpr int greyLevels = 236;

// Turns grey bytes (or quantised grey indices with their levels), one byte a pixel at the start
// of the row, into blue-green-red pixels in place; working from the right end never overwrites
// a byte not yet read.
void expandGrey(std::uint8_t* row, int width, const JSAMPLE* levels)
{
    for (int x = width - 1; x >= 0; --x) {
        const std::uint8_t level = levels ? levels[row[x]] : row[x];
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

// Every sample of the picture's components, their padding to whole blocks included.
std::uint64_t pictureSamples(const jpeg_decompress_struct& decoder)
{
    std::uint64_t samples = 0;
    for (int i = 0; i < decoder.num_components; ++i)
        samples += std::uint64_t(decoder.comp_info[i].width_in_blocks) *
                   decoder.comp_info[i].height_in_blocks * DCTSIZE2;
    return samples;
}

} // namespace

JpegReader::JpegReader(int descriptor, const StopRequest& stop)
    : m_stop(stop), m_workLimit(stop), m_source(descriptor)
{
    m_errors.attach(*reinterpret_cast<j_common_ptr>(&m_decoder));
    if (setjmp(m_errors.jump)) {
        jpeg_destroy_decompress(&m_decoder);
        raiseError();
    }
    jpeg_create_decompress(&m_decoder);
    // Set after creation, which reads the JPEGMEM environment variable into the same field.
    m_decoder.mem->max_memory_to_use = maxMemoryToUse;
    m_workLimit.attach(m_decoder);
    m_source.attach(m_decoder);
    m_source.setLimit(maxHeaderBytes);
    m_metadata.attach(m_decoder);
}

JpegReader::~JpegReader()
{
    jpeg_destroy_decompress(&m_decoder);
}

void JpegReader::raiseError() const
{
    if (m_workLimit.stopped())
        throw StopRequest::Stopped();
    if (m_source.overran())
        throw AppError::excessData();
    throw AppError::jpegError(m_errors.code());
}

void JpegReader::readHeader()
{
    if (setjmp(m_errors.jump)) {
        // libjpeg's own limit of 65,500 a side: the program says the same as for its own.
        if (m_errors.code() == JERR_IMAGE_TOO_BIG && !m_source.overran())
            throw AppError::pictureTooLarge(m_decoder.image_width, m_decoder.image_height);
        raiseError();
    }
    jpeg_read_header(&m_decoder, TRUE);
    m_metadata.headerRead();
    if (!PictureLimits::accepts(m_decoder.image_width, m_decoder.image_height))
        throw AppError::pictureTooLarge(m_decoder.image_width, m_decoder.image_height);
    m_source.setLimit(m_source.consumed() + maxHeaderBytes +
                      maxBytesPerSample * pictureSamples(m_decoder));
}

void JpegReader::chooseOutput(bool quantiseGrey)
{
    switch (m_decoder.jpeg_color_space) {
    case JCS_GRAYSCALE:
        m_decoder.out_color_space = JCS_GRAYSCALE;
        m_output = Output::Grey;
        if (quantiseGrey) {
            // A single component is quantised by libjpeg's one-pass quantiser.
            m_output = Output::QuantisedGrey;
            m_decoder.quantize_colors = TRUE;
            m_decoder.desired_number_of_colors = greyLevels;
            m_decoder.dither_mode = JDITHER_FS;
        }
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
}

void JpegReader::start()
{
    if (setjmp(m_errors.jump))
        raiseError();
    m_decoder.dct_method = JDCT_FLOAT;
    m_decoder.do_block_smoothing = TRUE;
    m_decoder.do_fancy_upsampling = TRUE;
    m_decoder.scale_num = m_decoder.scale_denom = 1;
    chooseOutput(true);
    jpeg_start_decompress(&m_decoder);
    if (m_output == Output::Cmyk || m_output == Output::InvertedCmyk)
        m_cmykRow.resize(std::size_t(m_decoder.output_width) * 4);
    m_discarded.resize(std::size_t(m_decoder.output_width) * 3);
}

void JpegReader::startPreview(int scaleDenominator, long memoryLimit)
{
    if (setjmp(m_errors.jump))
        raiseError();
    m_decoder.mem->max_memory_to_use = memoryLimit;
    m_decoder.dct_method = JDCT_IFAST;
    m_decoder.do_block_smoothing = FALSE;
    m_decoder.do_fancy_upsampling = FALSE;
    m_decoder.scale_num = 1;
    m_decoder.scale_denom = unsigned(scaleDenominator);
    chooseOutput(false);
    // In buffered mode the output can be taken after the first scan, the rest left unread.
    m_buffered = jpeg_has_multiple_scans(&m_decoder);
    m_decoder.buffered_image = m_buffered;
    jpeg_start_decompress(&m_decoder);
    if (m_buffered)
        jpeg_start_output(&m_decoder, 1);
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
    if (m_output == Output::QuantisedGrey || m_output == Output::Grey) {
        const JSAMPLE* levels = m_output == Output::QuantisedGrey ? m_decoder.colormap[0] : nullptr;
        for (int i = 0; i < count; ++i)
            expandGrey(rows[i], outputWidth(), levels);
    }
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
        cmykToBgr(cmyk, rows[i], outputWidth(), m_output == Output::InvertedCmyk);
    }
}

bool JpegReader::skipsExactly() const
{
    return m_decoder.jpeg_color_space != JCS_GRAYSCALE;
}

void JpegReader::discardRows(int count)
{
    std::uint8_t* const row = m_discarded.data();
    for (int i = 0; i < count; ++i)
        readRows(&row, 1);
}

void JpegReader::skipRows(int count)
{
    // libjpeg-turbo 2.1 hands out a stale row after a skip that starts inside one of the
    // upsampler's row groups (max_v_samp_factor rows at full scale) when its upsampling needs no
    // rows of the neighbouring groups, as for 4x2 or 3x2 chroma: so the rows up to the start of
    // the next group are read and dropped first.
    const int group = m_decoder.max_v_samp_factor;
    const int lead = std::min(count, (group - nextRow() % group) % group);
    discardRows(lead);
    if (count == lead)
        return;
    if (setjmp(m_errors.jump))
        raiseError();
    // libjpeg calls no progress monitor while it skips.
    m_stop.check();
    jpeg_skip_scanlines(&m_decoder, JDIMENSION(count - lead));
}

void JpegReader::finish()
{
    if (setjmp(m_errors.jump))
        raiseError();
    if (m_buffered) {
        jpeg_finish_output(&m_decoder);
        jpeg_abort_decompress(&m_decoder);
        return;
    }
    m_source.setLimit(std::min(m_source.limit(), m_source.consumed() + maxTrailingBytes));
    jpeg_finish_decompress(&m_decoder);
}

} // namespace quoralis
