#pragma once

#include "convert/JpegErrorManager.h"

#include <QByteArray>

#include <cstdio>

#include <jpeglib.h>

namespace quoralis {

class TBitmap;

// libjpeg's encoder set up the way the program writes a stamp: quality 90 with baseline
// tables, floating-point DCT, YCbCr 4:2:0, standard Huffman tables, one interleaved scan and a
// JFIF 1.01 header. The encoded bytes are collected in memory; every libjpeg error is raised as
// AppError::jpegError, and the encoder is released on every path.
class JpegCompressor {
public:
    static constexpr int quality = 90;

    JpegCompressor();
    ~JpegCompressor();
    JpegCompressor(const JpegCompressor&) = delete;
    JpegCompressor& operator=(const JpegCompressor&) = delete;

    // Encodes a surface with at least one pixel.
    QByteArray compress(const TBitmap& bitmap);

private:
    static void startOutput(j_compress_ptr encoder);
    static boolean growOutput(j_compress_ptr encoder);
    static void endOutput(j_compress_ptr encoder);

    [[noreturn]] void raiseError() const;

    jpeg_compress_struct m_encoder{};
    JpegErrorManager m_errors{};
    jpeg_destination_mgr m_destination{};
    QByteArray m_bytes;
};

} // namespace quoralis
