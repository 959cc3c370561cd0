#include "convert/SplitJpegDecode.h"

#include "convert/BmpBandWriter.h"
#include "convert/JpegReader.h"
#include "convert/TJpegToBmp.h"
#include "raster/Logging.h"

#include <algorithm>
#include <exception>
#include <span>
#include <thread>

namespace quoralis {

namespace {

// The cost of passing over a row of blocks, against decoding it, in tenths.
constexpr int passCost = 4;
constexpr int decodeCost = 10;

} // namespace

int SplitJpegDecode::splitRow(const JpegReader& reader, const std::vector<int>& rows)
{
    if (!reader.singleScan() || !reader.skipsExactly() || rows.empty() ||
        std::thread::hardware_concurrency() < 2)
        return 0;
    const int blockRow = reader.blockRowHeight();
    const int blockRows = (reader.outputHeight() + blockRow - 1) / blockRow;
    std::vector<int> cost(std::size_t(blockRows), passCost);
    for (int y : rows)
        cost[std::size_t(y / blockRow)] = decodeCost;
    // The top thread decodes block rows [0, k); the bottom one passes over them and decodes the
    // rest. Split where the top's work first reaches the bottom's.
    long long top = 0, bottom = 0;
    for (int c : cost)
        bottom += c;
    for (int k = 0; k < blockRows; ++k) {
        if (top >= bottom)
            return k * blockRow > rows.front() && k * blockRow <= rows.back() ? k * blockRow : 0;
        top += cost[std::size_t(k)];
        bottom += passCost - cost[std::size_t(k)];
    }
    return 0;
}

void SplitJpegDecode::run(JpegReader& top, int descriptor, BmpBandWriter& writer,
                          const std::vector<int>& rows, int splitRow, const StopRequest& stop)
{
    const auto split = std::lower_bound(rows.begin(), rows.end(), splitRow);
    const std::span<const int> above(rows.begin(), split), below(split, rows.end());
    qCDebug(lcLoading) << "decoding on two threads from row" << splitRow;

    StopRequest stopBottom(&stop);
    std::exception_ptr bottomFailure;
    std::thread bottomThread([&] {
        try {
            JpegReader bottom(descriptor, stopBottom);
            bottom.readHeader();
            bottom.start();
            bottom.skipRows(splitRow);
            TJpegToBmp::decodeChosen(bottom, writer, below, true);
        } catch (...) {
            bottomFailure = std::current_exception();
        }
    });
    std::exception_ptr topFailure;
    try {
        TJpegToBmp::decodeChosen(top, writer, above, false);
    } catch (...) {
        topFailure = std::current_exception();
        stopBottom.request(); // the file fails in its top part: the rest does not matter
    }
    bottomThread.join();
    if (topFailure)
        std::rethrow_exception(topFailure);
    if (bottomFailure)
        std::rethrow_exception(bottomFailure);
}

} // namespace quoralis
