#include "convert/SplitProgressiveDecode.h"

#include "convert/JpegReader.h"
#include "convert/TJpegToBmp.h"
#include "raster/Logging.h"

#include <algorithm>
#include <exception>
#include <span>
#include <stdexcept>
#include <thread>

namespace quoralis {

namespace {

// Rough costs, in nanoseconds on the machines measured: libjpeg's progressive entropy decoding
// takes about 80 for each byte of the file, the inverse DCT, upsampling and colour of the rows
// of blocks that hold a chosen row about 7 a pixel.
constexpr long long entropyCostPerByte = 80;
constexpr long long outputCostPerPixel = 7;

// The most memory the second decoder's coefficients may take: those of the top four fifths of a
// 48-megapixel 4:2:0 photo fit.
constexpr std::uint64_t maxSecondCoefficientBytes = std::uint64_t(160) << 20;

} // namespace

int SplitProgressiveDecode::splitRow(const JpegReader& reader, const std::vector<int>& rows,
                                     std::uint64_t fileBytes, std::uint64_t heightOffset)
{
    if (reader.singleScan() || !reader.skipsExactly() || rows.empty() || heightOffset == 0 ||
        std::thread::hardware_concurrency() < 2)
        return 0;
    const int blockRow = reader.blockRowHeight();
    const int blockRows = (reader.height() + blockRow - 1) / blockRow;
    const long long entropy = entropyCostPerByte * (long long)fileBytes / blockRows;
    const long long output = outputCostPerPixel * reader.width() * blockRow;
    std::vector<long long> outputBelow(std::size_t(blockRows) + 1, 0);
    for (int y : rows)
        outputBelow[std::size_t(y / blockRow)] = output;
    for (int k = blockRows - 1; k >= 0; --k)
        outputBelow[std::size_t(k)] += outputBelow[std::size_t(k) + 1];
    // The top thread decodes the scans down to its cut and hands out block rows [0, k); the
    // calling thread decodes the whole file and hands out the rest. Split where the top's work
    // first reaches the other's.
    const long long whole = entropy * blockRows;
    for (int k = 1; k + marginBlockRows < blockRows; ++k) {
        const long long top = entropy * (k + marginBlockRows) + outputBelow[0] - outputBelow[k];
        if (top < whole + outputBelow[std::size_t(k)])
            continue;
        const int split = k * blockRow;
        // The second decoder holds the coefficients above its cut. Together the two stay within
        // twice the picture's pixels, and the second's part within a bound, so that a huge
        // picture does not push a small machine into swapping, which would cost more than the
        // second thread gains.
        const double second = double(reader.coefficientBytes()) * (k + marginBlockRows) / blockRows;
        const bool fitsMemory = double(reader.coefficientBytes()) + second <=
                                    2.0 * 3 * reader.width() * reader.height() &&
                                second <= double(maxSecondCoefficientBytes);
        return fitsMemory && split > rows.front() && split <= rows.back() ? split : 0;
    }
    return 0;
}

void SplitProgressiveDecode::run(JpegReader& whole, int descriptor, std::uint64_t heightOffset,
                                 BmpBandWriter& writer, const std::vector<int>& rows, int splitRow,
                                 const StopRequest& stop)
{
    const auto split = std::lower_bound(rows.begin(), rows.end(), splitRow);
    const std::span<const int> above(rows.begin(), split), below(split, rows.end());
    const int topHeight =
        std::min(whole.height(), splitRow + marginBlockRows * whole.blockRowHeight());
    // Read here: the calling thread's decoder is busy once the other thread runs.
    const std::uint64_t byteLimit = whole.byteLimit();
    const int width = whole.width();
    qCDebug(lcLoading) << "decoding a progressive picture on two threads from row" << splitRow;

    StopRequest stopTop(&stop);
    std::exception_ptr topFailure;
    std::thread topThread([&] {
        try {
            JpegReader top(descriptor, stopTop);
            top.shortenTo(topHeight, heightOffset);
            top.readHeader();
            // Another frame header than the one found, as in a damaged file, would give a
            // picture of another size.
            if (top.height() != topHeight || top.width() != width)
                throw std::runtime_error("the frame header was not where it was looked for");
            top.setByteLimit(byteLimit);
            top.start();
            TJpegToBmp::decodeChosen(top, writer, above, false);
        } catch (...) {
            topFailure = std::current_exception();
        }
    });
    try {
        whole.start();
        whole.skipRows(splitRow);
        TJpegToBmp::decodeChosen(whole, writer, below, true);
    } catch (...) {
        stopTop.request(); // the whole file fails: its top part does not matter
        topThread.join();
        throw;
    }
    topThread.join();
    if (!topFailure)
        return;
    stop.check();
    // The file decodes whole but not cut short: its top rows are decoded again from the file.
    qCDebug(lcLoading) << "the cut picture failed; decoding its top rows again";
    JpegReader again(descriptor, stop);
    again.readHeader();
    again.start();
    TJpegToBmp::decodeChosen(again, writer, above, false);
}

} // namespace quoralis
