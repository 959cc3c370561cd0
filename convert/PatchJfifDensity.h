#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace quoralis {

// The identifier "JFIF\0" is looked for in this many bytes from the start of the file.
constexpr int jfifSearchBytes = 50;

// Offset of the first "JFIF\0" that lies wholly within the first jfifSearchBytes of bytes, or -1.
int findJfifIdentifier(std::span<const std::uint8_t> bytes);

// Marks a JPEG file's JFIF header with a density in dots per inch: finds "JFIF\0" in the first
// 50 bytes and writes the units byte and both densities after its version. A file without it,
// or one that ends before those five bytes, is left unchanged: the file never grows. Throws
// AppError::cannotOpenFile() when the file cannot be opened for reading and writing, and
// AppError::cannotCreateFile() when the bytes cannot be written.
void PatchJfifDensity(const QString& path, std::uint16_t horizontal, std::uint16_t vertical);

// The same patch on bytes in memory; returns whether a JFIF header was found and patched.
// A header whose density fields would lie past the end of bytes is left alone.
bool patchJfifDensityInMemory(std::span<std::uint8_t> bytes, std::uint16_t horizontal,
                              std::uint16_t vertical);

} // namespace quoralis
