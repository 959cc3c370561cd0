#include "convert/JpegWorkLimit.h"

#include <algorithm>
#include <jerror.h>

namespace quoralis {

static_assert(JpegWorkLimit::errorCode == JERR_BAD_SCAN_SCRIPT);

namespace {

// Every block of coefficients of the picture, over all its components.
std::uint64_t pictureBlocks(const jpeg_decompress_struct& decoder)
{
    std::uint64_t blocks = 0;
    for (int i = 0; i < decoder.num_components; ++i)
        blocks += std::uint64_t(decoder.comp_info[i].width_in_blocks) *
                  decoder.comp_info[i].height_in_blocks;
    return blocks;
}

// The blocks one pass of the current scan visits.
std::uint64_t scanBlocks(const jpeg_decompress_struct& decoder)
{
    if (decoder.comps_in_scan == 1)
        return std::uint64_t(decoder.cur_comp_info[0]->width_in_blocks) *
               decoder.cur_comp_info[0]->height_in_blocks;
    return std::uint64_t(decoder.MCUs_per_row) * decoder.MCU_rows_in_scan * decoder.blocks_in_MCU;
}

} // namespace

void JpegWorkLimit::attach(jpeg_decompress_struct& decoder)
{
    m_base.progress_monitor = monitor;
    decoder.progress = &m_base;
}

void JpegWorkLimit::monitor(j_common_ptr codec)
{
    auto& self = *reinterpret_cast<JpegWorkLimit*>(codec->progress);
    if (self.m_stop.requested()) {
        self.m_stopped = true;
        ERREXIT(codec, JERR_BAD_STATE);
    }
    if (!codec->is_decompressor)
        return;
    const auto& decoder = *reinterpret_cast<j_decompress_ptr>(codec);
    // A new scan number means its header was read and the scan set up.
    if (decoder.input_scan_number != self.m_scan)
        self.countScan(decoder);
}

void JpegWorkLimit::countScan(const jpeg_decompress_struct& decoder)
{
    m_scan = decoder.input_scan_number;
    if (m_scan > maxScans)
        ERREXIT(&decoder, JERR_BAD_SCAN_SCRIPT);
    if (decoder.comps_in_scan < 1)
        return;
    m_blocks += scanBlocks(decoder);
    const std::uint64_t allowed =
        std::min(maxBlocks, std::max(freeBlocks, maxPasses * pictureBlocks(decoder)));
    if (m_blocks > allowed)
        ERREXIT(&decoder, JERR_BAD_SCAN_SCRIPT);
}

} // namespace quoralis
