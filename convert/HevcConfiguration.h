#pragma once

#include <QSize>

#include <cstdint>
#include <optional>
#include <span>

namespace quoralis {

class HeifItemData;

// The largest pictures that the sequence parameter sets of an HEVC configuration ("hvcC" box
// payload) declare: what the decoder allocates, whatever the HEIF image-size property says.
// libheif hands the decoder every NAL unit of every array, so each is taken by its own header,
// whatever type its array says. Empty when the box holds no parameter set that can be read this
// far.
QSize hevcPictureSize(std::span<const std::uint8_t> configuration);

// The same for the NAL units of a coded picture's data: libheif hands the decoder each unit
// after its length in four bytes. Walks at most `units` units, counting them off; nothing when
// they run out first.
std::optional<QSize> hevcDataPictureSize(HeifItemData& data, int& units);

} // namespace quoralis
