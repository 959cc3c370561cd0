#pragma once

#include "raster/BmpHeader.h"
#include "raster/StopRequest.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace quoralis {

class BmpSource;

// Reads chosen rows of a BMP picture without ever holding the picture: an uncompressed row is
// read from where it lies in the file, and run-length data is decoded on its way, keeping only
// the chosen rows. Damage is read as BmpDecoder reads it: pixels the file does not hold are black.
class BmpRowPicker {
public:
    // Row y (counted from the top) as blue-green-red bytes, for the picture's whole width.
    using RowHandler = std::function<void(int y, const std::uint8_t* bgr)>;

    // Hands each of the rows (ascending, within the picture) to take, once, in any order.
    // The stop request is checked between rows.
    static void pick(const BmpSource& source, const BmpHeader& header, const std::vector<int>& rows,
                     const RowHandler& take, const StopRequest& stop = StopRequest::never());
};

} // namespace quoralis
