#pragma once

#include "raster/StopRequest.h"

#include <vector>

namespace quoralis {

class BmpBandWriter;
class JpegReader;

// Decodes the chosen rows of a single-scan JPEG on two threads: the top part on the calling
// thread, the bottom part on a second one with a decoder of its own, which passes over the top
// part reading only its entropy data (libjpeg cannot start in the middle of a scan). The split
// balances the two: each row of blocks costs a full decode where a chosen row lies in it, and
// about 2/5 of one where it only needs passing over.
//
// The outcome is a sequential decode's: the same rows, and the first failure in the file's order.
class SplitJpegDecode {
public:
    // The row where the second thread takes over, on a block-row boundary, for a started reader;
    // 0 when splitting does not pay: a progressive picture (decoded whole before its first row),
    // dithered colours, chosen rows on one side only, or a single processor.
    static int splitRow(const JpegReader& reader, const std::vector<int>& rows);

    // Decodes the rows above splitRow with the started reader `top`, and those from it on with a
    // second reader of the same file descriptor; both write into the writer's file.
    static void run(JpegReader& top, int descriptor, BmpBandWriter& writer,
                    const std::vector<int>& rows, int splitRow, const StopRequest& stop);
};

} // namespace quoralis
