#pragma once

#include "convert/PictureMetadata.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include <jpeglib.h>

namespace quoralis {

// The orientation (from the EXIF block of the first APP1 segment that holds one) and the ICC
// profile (the APP2 "ICC_PROFILE" chunks joined in their numbered order) of a JPEG file, taken
// from the segments libjpeg reads before the first scan. Bad or missing EXIF gives
// Orientation::Normal, and a profile whose chunks are missing, repeated or numbered
// inconsistently gives none; neither is ever an error.
//
// libjpeg's own jpeg_save_markers() would keep every APP1 and APP2 segment in a list it walks to
// its end for each new one, so a file of a few megabytes of empty segments would keep it busy
// for hours; this keeps only what it needs, in time linear in the file.
class JpegMetadata {
public:
    JpegMetadata() = default;
    JpegMetadata(const JpegMetadata&) = delete;
    JpegMetadata& operator=(const JpegMetadata&) = delete;

    // Makes libjpeg hand this the decoder's APP1 and APP2 segments; call before jpeg_read_header.
    void attach(jpeg_decompress_struct& decoder);

    // Segments after this (between the scans of a progressive picture) are passed over.
    void headerRead() { m_headerRead = true; }

    PictureMetadata metadata() const;

private:
    static boolean readSegment(j_decompress_ptr decoder);
    void take(int marker, const std::vector<std::uint8_t>& payload);

    std::vector<std::uint8_t> m_segment; // the payload being read
    bool m_headerRead = false;
    bool m_orientationFound = false;
    Orientation m_orientation = Orientation::Normal;
    // The profile's chunks by sequence number, while they agree on their count.
    std::map<int, std::vector<std::uint8_t>> m_iccChunks;
    int m_iccCount = 0;
    bool m_iccBroken = false;
};

} // namespace quoralis
