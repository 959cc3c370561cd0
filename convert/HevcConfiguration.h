#pragma once

#include <QSize>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace quoralis {

// The largest pictures that the sequence parameter sets of an HEVC configuration ("hvcC" box
// payload) declare: what the decoder allocates, whatever the HEIF image-size property says.
// libheif hands the decoder every NAL unit of every array, so each is taken by its own header,
// whatever type its array says. Empty when the box holds no parameter set that can be read this
// far.
QSize hevcPictureSize(std::span<const std::uint8_t> configuration);

// The same for the NAL units of a coded picture's data, `size` bytes that `read(offset, count)`
// gives, at offsets that only grow: libheif hands the decoder each unit after its length in four
// bytes. Walks at most `units` units, counting them off; nothing when they run out first.
using DataReader = std::function<std::span<const std::uint8_t>(std::uint64_t, std::size_t)>;
std::optional<QSize> hevcDataPictureSize(std::uint64_t size, const DataReader& read, int& units);

} // namespace quoralis
