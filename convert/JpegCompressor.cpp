/*
 * Encodes a bitmap as JPEG in memory, with libjpeg writing through three static callbacks into one
 * growing byte array. Starting the compression calls startOutput, a full buffer calls growOutput,
 * and finishing calls endOutput, which cuts the array to the bytes written. A fatal libjpeg error
 * jumps back to the setjmp of the running method, which then throws.
 */
#include "convert/JpegCompressor.h"

#include "raster/AppError.h"
#include "raster/TBitmap.h"

#include <jerror.h>
#include <new>

namespace quoralis {

namespace {

constexpr qsizetype firstOutputSize = 64 * 1024;
constexpr int rowsPerCall = 16;

JpegCompressor& owner(j_compress_ptr encoder)
{
    return *static_cast<JpegCompressor*>(encoder->client_data);
}

} // namespace

JpegCompressor::JpegCompressor()
{
    // Comes before jpeg_create_compress, which can itself fail and then needs the handler.
    m_errors.attach(*reinterpret_cast<j_common_ptr>(&m_encoder));
    if (setjmp(m_errors.jump)) {
        // A constructor that throws gets no destructor call, so the encoder is released here.
        jpeg_destroy_compress(&m_encoder);
        raiseError();
    }
    jpeg_create_compress(&m_encoder);
    m_encoder.client_data = this;
    m_destination.init_destination = startOutput;
    m_destination.empty_output_buffer = growOutput;
    m_destination.term_destination = endOutput;
    m_encoder.dest = &m_destination;
}

JpegCompressor::~JpegCompressor()
{
    jpeg_destroy_compress(&m_encoder);
}

void JpegCompressor::raiseError() const
{
    throw AppError::jpegError(m_errors.code());
}

QByteArray JpegCompressor::compress(const TBitmap& bitmap)
{
    // Set again for this call, because the constructor's frame, which its own setjmp would return
    // to, is gone.
    if (setjmp(m_errors.jump))
        raiseError();
    m_encoder.image_width = JDIMENSION(bitmap.Width());
    m_encoder.image_height = JDIMENSION(bitmap.Height());
    m_encoder.input_components = 3;
    // The surface's rows are blue-green-red, and libjpeg reads them in that order.
    m_encoder.in_color_space = JCS_EXT_BGR;
    // Chooses its settings from in_color_space, so that is set first; it also resets the DCT
    // method and quality, so those follow.
    jpeg_set_defaults(&m_encoder);
    m_encoder.dct_method = JDCT_FLOAT;
    jpeg_set_quality(&m_encoder, quality, TRUE);
    jpeg_start_compress(&m_encoder, TRUE);
    while (m_encoder.next_scanline < m_encoder.image_height) {
        JSAMPROW rows[rowsPerCall];
        int count = 0;
        for (JDIMENSION y = m_encoder.next_scanline;
             count < rowsPerCall && y < m_encoder.image_height; ++count, ++y)
            rows[count] = const_cast<JSAMPROW>(bitmap.scanLine(int(y)));
        jpeg_write_scanlines(&m_encoder, rows, JDIMENSION(count));
    }
    jpeg_finish_compress(&m_encoder);
    return std::move(m_bytes);
}

void JpegCompressor::startOutput(j_compress_ptr encoder)
{
    JpegCompressor& self = owner(encoder);
    self.m_bytes.clear();
    growOutput(encoder);
}

// Called when the buffer is full (and once at the start): doubles the buffer and hands libjpeg
// its free part.
boolean JpegCompressor::growOutput(j_compress_ptr encoder)
{
    JpegCompressor& self = owner(encoder);
    // libjpeg calls this with the buffer entirely filled, so the array's size is the number of
    // bytes written: 65536 used grows to 131072, with the second half free.
    const qsizetype used = self.m_bytes.size();
    bool grown = true;
    try {
        self.m_bytes.resize(used == 0 ? firstOutputSize : used * 2);
    } catch (const std::bad_alloc&) {
        grown = false;
    }
    // Raised outside the handler: the jump back must not leave a C++ exception half-handled.
    if (!grown)
        ERREXIT1(encoder, JERR_OUT_OF_MEMORY, 0);
    self.m_destination.next_output_byte = reinterpret_cast<JOCTET*>(self.m_bytes.data()) + used;
    self.m_destination.free_in_buffer = std::size_t(self.m_bytes.size() - used);
    return TRUE;
}

void JpegCompressor::endOutput(j_compress_ptr encoder)
{
    JpegCompressor& self = owner(encoder);
    // Cuts the unused tail: 131072 bytes with 31072 free leave 100000.
    self.m_bytes.truncate(self.m_bytes.size() - qsizetype(self.m_destination.free_in_buffer));
}

} // namespace quoralis
