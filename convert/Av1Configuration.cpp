#include "convert/Av1Configuration.h"

#include "convert/BitReader.h"
#include "convert/HeifItemData.h"

#include <algorithm>

namespace quoralis {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr int sequenceHeaderType = 1;
// A sequence header declares the largest picture within its first bytes.
constexpr std::size_t headBytes = 256;

QSize larger(QSize a, QSize b)
{
    return double(b.width()) * b.height() > double(a.width()) * a.height() ? b : a;
}

// An OBU's header: its type, where its payload begins and how long it is; a length of 0 with
// `sized` false means the OBU takes the rest of the data.
struct ObuHeader {
    int type = 0;
    std::size_t headerBytes = 0;
    std::uint64_t length = 0;
    bool sized = false;
    bool valid = false;
};

ObuHeader obuHeader(Bytes bytes)
{
    ObuHeader header;
    if (bytes.empty())
        return header;
    header.type = (bytes[0] >> 3) & 15;
    header.sized = (bytes[0] & 2) != 0;
    header.headerBytes = (bytes[0] & 4) != 0 ? 2 : 1; // with its extension byte
    if (header.sized) {
        // A little-endian base-128 number of at most eight bytes.
        for (int i = 0;; ++i) {
            if (i == 8 || header.headerBytes >= bytes.size())
                return header;
            const std::uint8_t byte = bytes[header.headerBytes++];
            header.length |= std::uint64_t(byte & 0x7F) << (7 * i);
            if (!(byte & 0x80))
                break;
        }
    }
    header.valid = header.headerBytes <= bytes.size();
    return header;
}

// The largest picture a sequence header's payload declares.
QSize sequenceHeaderSize(Bytes payload)
{
    BitReader header(std::vector<std::uint8_t>(payload.begin(), payload.end()));
    header.skip(3); // the profile
    header.skip(1); // a still picture
    if (header.bits(1)) {
        header.skip(5); // the reduced header's level
    } else {
        bool decoderModel = false;
        int delayBits = 0;
        if (header.bits(1)) { // timing
            header.skip(64);
            if (header.bits(1))
                header.code();
            decoderModel = header.bits(1) != 0;
            if (decoderModel) {
                delayBits = int(header.bits(5)) + 1;
                header.skip(32 + 5 + 5);
            }
        }
        const bool displayDelay = header.bits(1) != 0;
        const int operatingPoints = int(header.bits(5)) + 1;
        for (int i = 0; i < operatingPoints && !header.failed(); ++i) {
            header.skip(12);
            if (header.bits(5) > 7)
                header.skip(1); // the tier
            if (decoderModel && header.bits(1))
                header.skip(2 * delayBits + 1);
            if (displayDelay && header.bits(1))
                header.skip(4);
        }
    }
    const int widthBits = int(header.bits(4)) + 1, heightBits = int(header.bits(4)) + 1;
    const std::uint64_t width = std::uint64_t(header.bits(widthBits)) + 1;
    const std::uint64_t height = std::uint64_t(header.bits(heightBits)) + 1;
    if (header.failed())
        return {};
    return QSize(int(width), int(height));
}

} // namespace

QSize av1PictureSize(Bytes configuration)
{
    QSize largest;
    // The OBUs follow four bytes of the configuration's own fields.
    for (std::size_t at = 4; at < configuration.size();) {
        const Bytes rest = configuration.subspan(at);
        const ObuHeader obu = obuHeader(rest);
        if (!obu.valid)
            break;
        const std::uint64_t length = obu.sized ? obu.length : rest.size() - obu.headerBytes;
        if (length > rest.size() - obu.headerBytes)
            break;
        if (obu.type == sequenceHeaderType)
            largest = larger(largest, sequenceHeaderSize(rest.subspan(obu.headerBytes, length)));
        at += obu.headerBytes + std::size_t(length);
    }
    return largest;
}

std::optional<QSize> av1DataPictureSize(HeifItemData& data, int& units)
{
    const std::uint64_t size = data.size();
    QSize largest;
    for (std::uint64_t at = 0; at < size; --units) {
        if (units <= 0)
            return std::nullopt;
        const ObuHeader obu = obuHeader(data.read(at, 10));
        if (!obu.valid)
            break;
        at += obu.headerBytes;
        const std::uint64_t length = obu.sized ? obu.length : size - std::min(size, at);
        if (length > size - std::min(size, at))
            break; // the decoder refuses the data
        if (obu.type == sequenceHeaderType)
            largest =
                larger(largest, sequenceHeaderSize(data.read(
                                    at, std::size_t(std::min(length, std::uint64_t(headBytes))))));
        at += length;
    }
    return largest;
}

} // namespace quoralis
