#pragma once

#include "convert/JpegErrorManager.h"
#include "convert/JpegFileSource.h"
#include "convert/JpegScanLimit.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace quoralis {

// libjpeg's decoder set up the way the program decodes a chosen photo: full scale,
// floating-point inverse DCT, block smoothing and fancy upsampling, every picture handed out
// as blue-green-red rows. Grey pictures are quantised to 236 levels with Floyd-Steinberg
// dithering; CMYK and YCCK pictures are turned into RGB. Every libjpeg error is raised as
// AppError::jpegError, and the decoder is released on every path.
class JpegReader {
public:
    // The largest amount of memory libjpeg may take for its whole-picture buffers: the
    // coefficients of a progressive or multi-scan 4:2:0 file, 3 bytes a pixel, of the largest
    // picture the program accepts (200 MP, 572 MiB), with room to spare. Above it, as for a
    // 4:4:4 multi-scan picture of more than about 110 MP, libjpeg refuses the file (error 49).
    static constexpr long maxMemoryToUse = 640L * 1024 * 1024;

    explicit JpegReader(std::FILE* input);
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    // Reads the markers up to the first scan. Throws AppError::pictureTooLarge() for a
    // picture over the program's limits, before any pixel memory is taken.
    void readHeader();

    // Chooses the output for the file's colour space and starts decoding; a progressive file
    // is read whole here.
    void start();

    // The picture's size, known once the header is read; decoding is always at full scale.
    int width() const { return int(m_decoder.image_width); }
    int height() const { return int(m_decoder.image_height); }

    // Decodes the next count rows, top first, as blue-green-red bytes; each row needs room for
    // 3 * width() bytes.
    void readRows(std::uint8_t* const* rows, int count);

    // Reads the rest of the file up to its end marker.
    void finish();

private:
    enum class Output { Bgr, QuantisedGrey, Cmyk, InvertedCmyk };

    [[noreturn]] void raiseError() const;
    void readDirect(std::uint8_t* const* rows, int count);
    void readCmyk(std::uint8_t* const* rows, int count);
    int readSome(std::uint8_t* const* rows, int count);

    jpeg_decompress_struct m_decoder{};
    JpegErrorManager m_errors{};
    JpegScanLimit m_scanLimit{};
    JpegFileSource m_source;
    Output m_output = Output::Bgr;
    std::vector<std::uint8_t> m_cmykRow;
};

} // namespace quoralis
