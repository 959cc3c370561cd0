#pragma once

#include "convert/JpegErrorManager.h"
#include "convert/JpegFileSource.h"
#include "convert/JpegMetadata.h"
#include "convert/JpegWorkLimit.h"
#include "raster/StopRequest.h"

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
//
// The work a file can cost is bounded by its picture: the bytes read (its headers and metadata
// up to maxHeaderBytes, then maxBytesPerSample for each sample of the picture, and once the
// last row is decoded, maxTrailingBytes up to the end marker) and the scans decoded
// (JpegWorkLimit). A file that holds more is refused with AppError::excessData(). A stop request
// ends any step by throwing StopRequest::Stopped.
class JpegReader {
public:
    // The largest amount of memory libjpeg may take for its whole-picture buffers: the
    // coefficients of a progressive or multi-scan 4:2:0 file, 3 bytes a pixel, of the largest
    // picture the program accepts (200 MP, 572 MiB), with room to spare. Above it, as for a
    // 4:4:4 multi-scan picture of more than about 110 MP, libjpeg refuses the file (error 49).
    static constexpr long maxMemoryToUse = 640L * 1024 * 1024;
    // Headers and metadata before the picture data; phones' depth maps and extended XMP take a
    // few megabytes.
    static constexpr std::uint64_t maxHeaderBytes = std::uint64_t(16) << 20;
    // Noise at quality 100, the densest any encoder writes, takes 1.4 bytes a sample.
    static constexpr std::uint64_t maxBytesPerSample = 4;
    // Between the picture's data and its end marker encoders write nothing, or a comment.
    static constexpr std::uint64_t maxTrailingBytes = std::uint64_t(1) << 20;

    // The descriptor stays owned by the caller and must outlive the reader.
    explicit JpegReader(int descriptor, const StopRequest& stop = StopRequest::never());
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    // Reads the markers up to the first scan. Throws AppError::pictureTooLarge() for a
    // picture over the program's limits, before any pixel memory is taken.
    void readHeader();

    // The orientation and colour profile the header carries; known once it is read.
    PictureMetadata metadata() const { return m_metadata.metadata(); }

    // Chooses the output for the file's colour space and starts decoding; a progressive file
    // is read whole here.
    void start();

    // Starts a quick, small decode for a preview instead: scaled down by 1/scaleDenominator
    // (1, 2, 4 or 8) in the inverse DCT, with the fast integer transform, and of a progressive
    // file only its first scan. The whole-picture buffers may take at most memoryLimit bytes.
    void startPreview(int scaleDenominator, long memoryLimit);

    // The picture's size, known once the header is read.
    int width() const { return int(m_decoder.image_width); }
    int height() const { return int(m_decoder.image_height); }
    // The size of the rows handed out, known once decoding started.
    int outputWidth() const { return int(m_decoder.output_width); }
    int outputHeight() const { return int(m_decoder.output_height); }
    // The next row readRows() hands out.
    int nextRow() const { return int(m_decoder.output_scanline); }

    // Decodes the next count rows, top first, as blue-green-red bytes; each row needs room for
    // 3 * outputWidth() bytes.
    void readRows(std::uint8_t* const* rows, int count);

    // Whether skipRows() leaves every row that is read exactly as a full decode with start()
    // gives it: so it does unless colours are dithered, as in a grey picture, which carries each
    // row's error into the next. Known once the header is read.
    bool skipsExactly() const;

    // Passes over the next count rows without handing them out, decoding no more of them than
    // the rows after them need; the rows read after it are those a full decode gives.
    void skipRows(int count);

    // Reads the rest of the file up to its end marker.
    void finish();

private:
    enum class Output { Bgr, QuantisedGrey, Grey, Cmyk, InvertedCmyk };

    [[noreturn]] void raiseError() const;
    void chooseOutput(bool quantiseGrey);
    void readDirect(std::uint8_t* const* rows, int count);
    void discardRows(int count);
    void readCmyk(std::uint8_t* const* rows, int count);
    int readSome(std::uint8_t* const* rows, int count);

    jpeg_decompress_struct m_decoder{};
    JpegErrorManager m_errors{};
    const StopRequest& m_stop;
    JpegWorkLimit m_workLimit;
    JpegFileSource m_source;
    JpegMetadata m_metadata;
    Output m_output = Output::Bgr;
    bool m_buffered = false;
    std::vector<std::uint8_t> m_cmykRow;
    std::vector<std::uint8_t> m_discarded; // a row read only to be dropped
};

} // namespace quoralis
