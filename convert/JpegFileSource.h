#pragma once

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace quoralis {

// Feeds a decoder from a file in large pieces. Past the end of the file it hands out end markers,
// as libjpeg's own file source does, but without asking the file again each time: a damaged
// segment length could otherwise make libjpeg skip through tens of thousands of empty reads.
class JpegFileSource {
public:
    explicit JpegFileSource(std::FILE* file);
    JpegFileSource(const JpegFileSource&) = delete;
    JpegFileSource& operator=(const JpegFileSource&) = delete;

    void attach(jpeg_decompress_struct& decoder);

private:
    static JpegFileSource& of(j_decompress_ptr decoder);
    static void start(j_decompress_ptr decoder);
    static boolean fill(j_decompress_ptr decoder);
    static void skip(j_decompress_ptr decoder, long count);
    static void end(j_decompress_ptr decoder);

    void supplyEndMarker();

    jpeg_source_mgr m_base{};
    std::FILE* m_file;
    std::vector<JOCTET> m_buffer;
    bool m_readAny = false;
    bool m_ended = false;
};

} // namespace quoralis
