/*
 * Allocates image memory, through QImage itself for small or empty sizes and from an anonymous
 * mapping for large ones. A mapped image carries its own cleanup: QImage calls unmap when the last
 * copy sharing the pixels goes.
 */
#include "raster/PixelBuffer.h"

#include <sys/mman.h>

namespace quoralis {

namespace {

struct Mapping {
    void* address;
    size_t length;
};

// The hook receives a single pointer, so Mapping carries the length munmap needs.
void unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

} // namespace

QImage PixelBuffer::allocate(int width, int height, QImage::Format format)
{
    const int depthBytes = QImage::toPixelFormat(format).bitsPerPixel() / 8;
    // Rows are padded to 4 bytes: 5 pixels of 3 bytes take 16, not 15.
    const qsizetype bytesPerLine = ((qsizetype(width) * depthBytes + 3) / 4) * 4;
    const qsizetype bytes = bytesPerLine * height;
    if (width <= 0 || height <= 0 || bytes < hugePageThreshold)
        return QImage(width, height, format);

    void* address =
        mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return QImage();
    madvise(address, size_t(bytes), MADV_HUGEPAGE);
    auto* mapping = new Mapping{address, size_t(bytes)};
    return QImage(static_cast<uchar*>(address), width, height, bytesPerLine, format, unmap,
                  mapping);
}

} // namespace quoralis
