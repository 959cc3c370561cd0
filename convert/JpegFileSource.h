#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace quoralis {

// Feeds a decoder from a file descriptor in large pieces, and never more bytes than its limit.
// Past the end of the file it hands out end markers, as libjpeg's own file source does, but
// without asking the file again each time: a damaged segment length could otherwise make libjpeg
// skip through tens of thousands of empty reads. Past the limit it stops the decoder with an error
// and remembers why.
class JpegFileSource {
public:
    // The descriptor, read from its start, stays owned by the caller and must outlive the source.
    explicit JpegFileSource(int descriptor);
    JpegFileSource(const JpegFileSource&) = delete;
    JpegFileSource& operator=(const JpegFileSource&) = delete;

    void attach(jpeg_decompress_struct& decoder);

    // The most bytes the decoder may take from the file, counted from its start.
    void setLimit(std::uint64_t bytes) { m_limit = bytes; }
    std::uint64_t limit() const { return m_limit; }
    // The bytes the decoder has taken so far.
    std::uint64_t consumed() const;
    // Whether decoding stopped because the file held more than the limit allows.
    bool overran() const { return m_overran; }

private:
    static JpegFileSource& of(j_decompress_ptr decoder);
    static void start(j_decompress_ptr decoder);
    static boolean fill(j_decompress_ptr decoder);
    static void skip(j_decompress_ptr decoder, long count);
    static void end(j_decompress_ptr decoder);

    void supplyEndMarker();

    jpeg_source_mgr m_base{}; // first, so that libjpeg's source pointer is also one to this
    int m_descriptor;
    std::vector<JOCTET> m_buffer;
    std::uint64_t m_read = 0; // bytes read from the file into the buffer
    std::uint64_t m_limit = UINT64_MAX;
    bool m_readAny = false;
    bool m_ended = false;
    bool m_overran = false;
};

} // namespace quoralis
