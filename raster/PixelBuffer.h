#pragma once

#include <QImage>

namespace quoralis {

// Allocates the pixel memory of a surface. Frame-sized buffers are mapped fresh and given huge
// pages, because on these machines touching a new buffer page by page costs as much as decoding it.
class PixelBuffer {
public:
    // An uninitialised image of the given size and format; a null image when the memory is short.
    static QImage allocate(int width, int height, QImage::Format format);

    // Buffers at least this large are mapped with huge pages.
    static constexpr qsizetype hugePageThreshold = qsizetype(4) << 20;
};

} // namespace quoralis
