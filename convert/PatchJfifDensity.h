#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace quoralis {

// Marks a JPEG file's JFIF header with a density in dots per inch: finds "JFIF\0" in the first
// 50 bytes and writes the units byte and both densities after its version. A file without it is
// left unchanged. Throws AppError::cannotOpenFile() when the file cannot be opened for writing.
void PatchJfifDensity(const QString& path, std::uint16_t horizontal, std::uint16_t vertical);

// The same patch on bytes in memory; returns whether a JFIF header was found.
bool patchJfifDensity(std::span<std::uint8_t> bytes, std::uint16_t horizontal, std::uint16_t vertical);

} // namespace quoralis
