#pragma once

#include <cstdio>

#include <jpeglib.h>

namespace quoralis {

// Stops decoding a file with more scans than any real encoder writes. Each scan of a
// progressive file is a full pass over the picture's coefficients, so a small file repeating
// empty scans could otherwise keep the decoder busy for minutes.
struct JpegScanLimit {
    static constexpr int maxScans = 100;

    // libjpeg's "Invalid scan script" error: the file's sequence of scans is what is refused.
    static constexpr int errorCode = 19;

    jpeg_progress_mgr base; // first, so that libjpeg's progress pointer is also one to this

    // Makes this the progress monitor of a decoder; libjpeg calls it before it reads each
    // piece of input.
    void attach(jpeg_decompress_struct& decoder);
};

} // namespace quoralis
