#pragma once

#include "raster/BmpHeader.h"
#include "raster/StopRequest.h"

#include <cstdint>

namespace quoralis {

class BmpSource;

// Expands run-length encoded pixel data (RLE8, RLE4, OS/2's RLE24) row by row as it reads it,
// in small pieces, and reads no further than any picture of the header's size can use: a file
// padded with gigabytes after a tiny picture costs nothing more.
//
// Pixels the data never reaches (skipped by a delta, or left when a line or the picture ends
// early or the data runs out) stay black. Runs and deltas that reach past a row's end or the
// picture's top are cut there, so malformed data never writes outside a row.
class BmpRleDecoder {
public:
    // Where the rows go, bottom row first (the order of the data); each row is begun and ended
    // exactly once, whether the data reaches it or not.
    class Rows {
    public:
        virtual ~Rows() = default;
        // The row y (counted from the top) to draw into, width * 3 bytes all black; or nullptr
        // when row y is not wanted.
        virtual std::uint8_t* begin(int y) = 0;
        // Row y is complete.
        virtual void end(int y) = 0;
    };

    static void decode(const BmpHeader& header, const BmpSource& source, Rows& rows,
                       const StopRequest& stop = StopRequest::never());

    // The most data a picture of this header's size can use: every pixel coded on its own as a
    // run of one (four bytes at most, a delta of one pixel included), and a line end per row.
    static std::uint64_t maxDataBytes(const BmpHeader& header);
};

} // namespace quoralis
