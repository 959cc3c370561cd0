/*
 * Splits bytes into consecutive boxes and looks one up by type. Payloads are views into the
 * caller's bytes and a found box points into the caller's vector, so both must outlive the
 * results.
 */
#include "convert/HeifBox.h"

#include "convert/FieldReader.h"

#include <algorithm>

namespace quoralis {

std::vector<HeifBox> HeifBox::boxesIn(std::span<const std::uint8_t> bytes)
{
    std::vector<HeifBox> boxes;
    for (std::size_t at = 0; bytes.size() - at >= 8;) {
        FieldReader header(bytes.subspan(at));
        std::uint64_t size = header.read(4);
        const std::uint32_t type = std::uint32_t(header.read(4));
        std::size_t headerSize = 8;
        if (size == 1) {
            size = header.read(8);
            headerSize = 16;
        } else if (size == 0) {
            size = bytes.size() - at; // to the end
        }
        if (type == fourcc("uuid"))
            headerSize += 16;
        // A size smaller than its own header would make the payload length wrap around and could
        // stop the walk from advancing. With 40 bytes left, a plain box of size 24 gives a 16-byte
        // payload and leaves 16 bytes for the next.
        if (header.failed() || size < headerSize || size > bytes.size() - at)
            break;
        boxes.push_back(
            HeifBox{type, bytes.subspan(at + headerSize, std::size_t(size) - headerSize)});
        at += std::size_t(size);
    }
    return boxes;
}

const HeifBox* HeifBox::find(const std::vector<HeifBox>& boxes, std::uint32_t type)
{
    const auto found = std::find_if(boxes.begin(), boxes.end(),
                                    [&](const HeifBox& box) { return box.type == type; });
    return found == boxes.end() ? nullptr : &*found;
}

} // namespace quoralis
