#include "convert/HevcConfiguration.h"

#include "convert/BitReader.h"
#include "convert/HeifItemData.h"

#include <climits>
#include <vector>

namespace quoralis {

namespace {

using Bytes = std::span<const std::uint8_t>;

// The payload of a NAL unit without its header and without the bytes that keep start codes out.
std::vector<std::uint8_t> payloadOf(Bytes unit)
{
    std::vector<std::uint8_t> payload;
    int zeros = 0;
    for (std::size_t i = 2; i < unit.size(); ++i) {
        if (zeros >= 2 && unit[i] == 3) {
            zeros = 0;
            continue;
        }
        zeros = unit[i] == 0 ? zeros + 1 : 0;
        payload.push_back(unit[i]);
    }
    return payload;
}

constexpr int sequenceParameterSet = 33;

// What a parameter set declares; empty for another NAL unit.
QSize sequenceParameterSetSize(Bytes unit)
{
    if (unit.size() < 2 || ((unit[0] >> 1) & 0x3F) != sequenceParameterSet)
        return {};
    BitReader sps(payloadOf(unit));
    sps.skip(4); // video parameter set
    const int subLayers = int(sps.bits(3));
    sps.skip(1);
    sps.skip(96); // the general profile, tier and level
    std::uint32_t profilePresent = 0, levelPresent = 0;
    for (int i = 0; i < subLayers; ++i) {
        profilePresent = profilePresent << 1 | sps.bits(1);
        levelPresent = levelPresent << 1 | sps.bits(1);
    }
    if (subLayers > 0)
        sps.skip(2 * (8 - subLayers));
    for (int i = subLayers - 1; i >= 0; --i)
        sps.skip(((profilePresent >> i) & 1 ? 88 : 0) + ((levelPresent >> i) & 1 ? 8 : 0));
    sps.code();          // its own number
    if (sps.code() == 3) // chroma format 4:4:4
        sps.skip(1);
    const std::uint64_t width = sps.code(), height = sps.code();
    if (sps.failed())
        return {};
    return QSize(int(std::min<std::uint64_t>(width, INT_MAX)),
                 int(std::min<std::uint64_t>(height, INT_MAX)));
}

QSize larger(QSize a, QSize b)
{
    return double(b.width()) * b.height() > double(a.width()) * a.height() ? b : a;
}

} // namespace

QSize hevcPictureSize(Bytes configuration)
{
    std::size_t at = 22; // past the fixed fields, at the number of arrays of NAL units
    if (configuration.size() <= at)
        return {};
    QSize largest;
    const int arrays = configuration[at++];
    for (int array = 0; array < arrays; ++array) {
        if (configuration.size() - at < 3)
            break;
        const int units = configuration[at + 1] << 8 | configuration[at + 2];
        at += 3;
        for (int unit = 0; unit < units; ++unit) {
            if (configuration.size() - at < 2)
                return largest;
            const std::size_t length = std::size_t(configuration[at] << 8 | configuration[at + 1]);
            at += 2;
            if (configuration.size() - at < length)
                return largest;
            largest = larger(largest, sequenceParameterSetSize(configuration.subspan(at, length)));
            at += length;
        }
    }
    return largest;
}

std::optional<QSize> hevcDataPictureSize(HeifItemData& data, int& units)
{
    const std::uint64_t size = data.size();
    // A parameter set declares the picture's size within its first bytes.
    constexpr std::size_t headBytes = 256;
    QSize largest;
    for (std::uint64_t at = 0; size - at >= 4; --units) {
        if (units <= 0)
            return std::nullopt;
        const Bytes field = data.read(at, 4);
        if (field.size() < 4)
            break;
        const std::uint64_t length =
            std::uint64_t(field[0]) << 24 | field[1] << 16 | field[2] << 8 | field[3];
        at += 4;
        if (length > size - at)
            break; // libheif refuses the data
        largest =
            larger(largest, sequenceParameterSetSize(data.read(
                                at, std::size_t(std::min<std::uint64_t>(length, headBytes)))));
        at += length;
    }
    return largest;
}

} // namespace quoralis
