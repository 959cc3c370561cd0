/*
 * Makes libjpeg raise an error once a decoder's scan number passes maxScans, checked at each
 * progress call.
 */
#include "convert/JpegScanLimit.h"

#include <jerror.h>

namespace quoralis {

static_assert(JpegScanLimit::errorCode == JERR_BAD_SCAN_SCRIPT);

namespace {

void checkScanCount(j_common_ptr codec)
{
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(codec);
    if (decoder->input_scan_number > JpegScanLimit::maxScans)
        ERREXIT(codec, JERR_BAD_SCAN_SCRIPT);
}

} // namespace

// The decoder keeps a pointer to base, so this object must outlive its decoding.
void JpegScanLimit::attach(jpeg_decompress_struct& decoder)
{
    base = {};
    base.progress_monitor = checkScanCount;
    decoder.progress = &base;
}

} // namespace quoralis
