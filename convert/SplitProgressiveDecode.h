#pragma once

#include "raster/StopRequest.h"

#include <cstdint>
#include <vector>

namespace quoralis {

class BmpBandWriter;
class JpegReader;

// Decodes the chosen rows of a progressive JPEG on two threads. libjpeg decodes every scan of a
// progressive file before its first row, and each scan runs through the picture from the top, so
// the bottom rows cost a decode of the whole file; that is done on the calling thread. A second
// decoder on another thread reads the same file as a picture cut short below the top rows (its
// frame header given a smaller height), decoding of each scan only the part above the cut, and
// hands out the top rows. Those are the whole picture's rows as long as a few rows of blocks lie
// between them and the cut, which reach them through upsampling and block smoothing.
//
// The outcome is a single decoder's: the same rows, and the whole file's failure.
class SplitProgressiveDecode {
public:
    // The row where the calling thread takes over, on a block-row boundary, for a reader whose
    // header is read; 0 when splitting does not pay or is not exact: a picture in one scan,
    // dithered colours, chosen rows on one side only, a single processor, no frame height found,
    // or a second decoder whose coefficients would take too much memory.
    static int splitRow(const JpegReader& reader, const std::vector<int>& rows,
                        std::uint64_t fileBytes, std::uint64_t heightOffset);

    // Decodes the rows above splitRow with a second decoder of the file descriptor and those from
    // it on with `whole`, whose header is read; both write into the writer's file.
    static void run(JpegReader& whole, int descriptor, std::uint64_t heightOffset,
                    BmpBandWriter& writer, const std::vector<int>& rows, int splitRow,
                    const StopRequest& stop);

    // The rows of blocks decoded below the top decoder's last row.
    static constexpr int marginBlockRows = 3;
};

} // namespace quoralis
