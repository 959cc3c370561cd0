/*
 * Implements libjpeg's input callbacks with pread and a 64 KiB buffer. The decoder calls fill when
 * the buffer is empty and skip to pass over data, and skip calls fill in turn. The count of bytes
 * read serves as the file offset, as the measure against the limit and, less what is still
 * buffered, as the amount consumed.
 */
#include "convert/JpegFileSource.h"

#include <algorithm>
#include <cerrno>
#include <jerror.h>
#include <unistd.h>

namespace quoralis {

namespace {

constexpr std::size_t pieceBytes = 64 * 1024;
const JOCTET endMarker[2] = {0xFF, JPEG_EOI};

} // namespace

JpegFileSource::JpegFileSource(int descriptor) : m_descriptor(descriptor), m_buffer(pieceBytes)
{
    m_base.init_source = start;
    m_base.fill_input_buffer = fill;
    m_base.skip_input_data = skip;
    m_base.resync_to_restart = jpeg_resync_to_restart;
    m_base.term_source = end;
}

void JpegFileSource::attach(jpeg_decompress_struct& decoder)
{
    decoder.src = &m_base;
}

std::uint64_t JpegFileSource::consumed() const
{
    // Of 65536 bytes read with 1000 still buffered, 64536 are consumed. After the end the buffer
    // holds the made-up marker, which must not be subtracted.
    return m_ended ? m_read : m_read - m_base.bytes_in_buffer;
}

JpegFileSource& JpegFileSource::of(j_decompress_ptr decoder)
{
    return *reinterpret_cast<JpegFileSource*>(decoder->src);
}

void JpegFileSource::start(j_decompress_ptr decoder)
{
    of(decoder).m_readAny = false;
}

void JpegFileSource::supplyEndMarker()
{
    m_base.next_input_byte = endMarker;
    m_base.bytes_in_buffer = sizeof endMarker;
}

boolean JpegFileSource::fill(j_decompress_ptr decoder)
{
    JpegFileSource& self = of(decoder);
    if (self.m_read >= self.m_limit) {
        // Set before ERREXIT, which does not return, so that the caller can tell this from other
        // errors.
        self.m_overran = true;
        ERREXIT(decoder, JERR_FILE_READ);
    }
    ssize_t read = 0;
    if (!self.m_ended) {
        // Cut to what the limit leaves, so m_read cannot pass it. The explicit offset below means
        // the descriptor's own position is neither used nor moved.
        const std::size_t wanted =
            std::size_t(std::min<std::uint64_t>(self.m_buffer.size(), self.m_limit - self.m_read));
        do
            read = ::pread(self.m_descriptor, self.m_buffer.data(), wanted, off_t(self.m_read));
        while (read < 0 && errno == EINTR);
    }
    // A failed read is handled like the end of the file.
    if (read <= 0) {
        if (!self.m_readAny)
            ERREXIT(decoder, JERR_INPUT_EMPTY);
        // A cut file: libjpeg goes on as if the picture had ended here.
        WARNMS(decoder, JWRN_JPEG_EOF);
        self.m_ended = true;
        self.supplyEndMarker();
        return TRUE;
    }
    self.m_readAny = true;
    self.m_read += std::uint64_t(read);
    self.m_base.next_input_byte = self.m_buffer.data();
    self.m_base.bytes_in_buffer = std::size_t(read);
    return TRUE;
}

void JpegFileSource::skip(j_decompress_ptr decoder, long count)
{
    if (count <= 0)
        return;
    JpegFileSource& self = of(decoder);
    jpeg_source_mgr& source = self.m_base;
    // Uses up whole buffers until the rest lies within one. Past the end, 9 bytes become 1 and 10
    // become 2, which the two-byte marker covers.
    while (count > long(source.bytes_in_buffer)) {
        count -= long(source.bytes_in_buffer);
        fill(decoder);
        if (self.m_ended && count > 2) {
            // Each further fill would give another two-byte end marker: skip whole ones at once,
            // ending where libjpeg's own file source would.
            count = (count - 1) % 2 + 1;
        }
    }
    source.next_input_byte += count;
    source.bytes_in_buffer -= std::size_t(count);
}

void JpegFileSource::end(j_decompress_ptr) {}

} // namespace quoralis
