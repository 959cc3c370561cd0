#pragma once

#include <QSize>

#include <cstdint>
#include <span>

namespace quoralis {

// The size of the pictures that the sequence parameter set of an HEVC configuration ("hvcC"
// box payload) declares: what the decoder allocates, whatever the HEIF image-size property says.
// Empty when the box holds no parameter set that can be read this far.
QSize hevcPictureSize(std::span<const std::uint8_t> configuration);

} // namespace quoralis
