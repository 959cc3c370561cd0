#pragma once

#include "raster/StopRequest.h"

#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

namespace quoralis {

// libjpeg's progress monitor for the decoder: it bounds the work a file can ask for, and stops
// the decoder when the program asks it to.
//
// Each scan of a progressive or multi-scan file is a full pass over the coefficients of its
// components, so a small file repeating empty scans could otherwise keep the decoder busy for
// minutes. A file is refused at its 101st scan, or once its scans have visited more blocks of
// coefficients than real encoders ever need: more than a set number of passes over the whole
// picture (small pictures aside), or more than a set total.
class JpegWorkLimit {
public:
    static constexpr int maxScans = 100;
    // Encoders write 4 to 6 passes' worth of scans; successive approximation of every band on
    // its own would take about 14.
    static constexpr std::uint64_t maxPasses = 24;
    // Below this many blocks (a few milliseconds of work), only the number of scans is limited.
    static constexpr std::uint64_t freeBlocks = 1 << 18;
    // About 2.5 seconds of decoding empty refinement scans on the slowest machines we run on; a
    // 200-megapixel photo takes at most half of it (44 million blocks for a 4:4:4 picture in
    // libjpeg's default progression).
    static constexpr std::uint64_t maxBlocks = 64'000'000;

    // libjpeg's "Invalid scan script" error: the file's sequence of scans is what is refused.
    static constexpr int errorCode = 19;

    explicit JpegWorkLimit(const StopRequest& stop) : m_stop(stop) {}
    JpegWorkLimit(const JpegWorkLimit&) = delete;
    JpegWorkLimit& operator=(const JpegWorkLimit&) = delete;

    // Makes this the progress monitor of a decoder; libjpeg calls it before it reads each row
    // of blocks and before it hands out rows.
    void attach(jpeg_decompress_struct& decoder);

    // Whether the decoder was stopped because the program asked for it.
    bool stopped() const { return m_stopped; }

private:
    static void monitor(j_common_ptr codec);
    void countScan(const jpeg_decompress_struct& decoder);

    jpeg_progress_mgr m_base{}; // first, so that libjpeg's progress pointer is also one to this
    const StopRequest& m_stop;
    int m_scan = 0;
    std::uint64_t m_blocks = 0;
    bool m_stopped = false;
};

} // namespace quoralis
