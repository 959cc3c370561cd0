#pragma once

#include <QSize>

#include <cstdint>
#include <optional>
#include <span>

namespace quoralis {

class HeifItemData;

// The largest pictures that the sequence headers among an AV1 configuration's OBUs ("av1C" box
// payload) declare: the most the decoder allocates, whatever the HEIF image-size property says.
// Empty when the box holds no sequence header that can be read this far.
QSize av1PictureSize(std::span<const std::uint8_t> configuration);

// The same for the OBUs of a coded picture's data, which libheif hands the decoder after those
// of the configuration. Walks at most `units` OBUs, counting them off; nothing when they run out
// first.
std::optional<QSize> av1DataPictureSize(HeifItemData& data, int& units);

} // namespace quoralis
