/*
 * Keeps a bitmap's pixels in a QImage next to its own record of width and height, and ties each
 * bitmap to one canvas that points back at it. The size is stored separately because the image is
 * null while a side is zero: SetWidth(5) on an empty bitmap leaves 5 by 0, and SetHeight(4) then
 * gives 5 by 4. Copies and moves carry the drawing settings along but must leave each canvas
 * pointing at its owner.
 */
#include "raster/TBitmap.h"

#include "raster/PixelBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace quoralis {

namespace {

// A zero side gives a null image rather than an error; a failed allocation throws.
QImage whiteImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage image = PixelBuffer::allocate(width, height, TBitmap::pixelFormat);
    if (image.isNull())
        throw std::bad_alloc();
    std::memset(image.bits(), 0xFF, size_t(image.sizeInBytes()));
    return image;
}

} // namespace

TBitmap::TBitmap() : m_canvas(std::make_unique<TCanvas>(*this)) {}

TBitmap::TBitmap(int width, int height) : TBitmap()
{
    SetSize(width, height);
}

TBitmap::TBitmap(const TBitmap& other) : TBitmap()
{
    *this = other;
}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (this != &other) {
        m_image = other.m_image;
        m_width = other.m_width;
        m_height = other.m_height;
        // The back pointer is left out, since this canvas must go on drawing on this bitmap.
        const TCanvas& from = *other.m_canvas;
        m_canvas->CopyMode = from.CopyMode;
        m_canvas->Font = from.Font;
        m_canvas->m_bkMode = from.m_bkMode;
        m_canvas->m_stretchMode = from.m_stretchMode;
    }
    return *this;
}

TBitmap::TBitmap(TBitmap&& other) noexcept
    : m_image(std::move(other.m_image)), m_width(other.m_width), m_height(other.m_height)
{
    other.m_width = other.m_height = 0;
    m_canvas = std::move(other.m_canvas);
    m_canvas->m_bitmap = this;
    // The source gets a fresh canvas, so its Canvas() stays non-null and it can be resized and
    // used again.
    other.m_canvas = std::make_unique<TCanvas>(other);
}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept
{
    if (this != &other) {
        m_image = std::move(other.m_image);
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
        // Each canvas changes owner, so both back pointers are set again.
        std::swap(m_canvas, other.m_canvas);
        m_canvas->m_bitmap = this;
        other.m_canvas->m_bitmap = &other;
    }
    return *this;
}

TBitmap::~TBitmap() = default;

TBitmap TBitmap::fromImage(QImage image)
{
    TBitmap bitmap;
    bitmap.m_image =
        image.format() == pixelFormat ? std::move(image) : image.convertToFormat(pixelFormat);
    bitmap.m_width = bitmap.m_image.width();
    bitmap.m_height = bitmap.m_image.height();
    return bitmap;
}

void TBitmap::SetWidth(int width)
{
    SetSize(width, Height());
}

void TBitmap::SetHeight(int height)
{
    SetSize(Width(), height);
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height())
        return;
    // Built before any member changes, so a throw leaves the bitmap as it was.
    QImage resized = whiteImage(width, height);
    if (!m_image.isNull() && !resized.isNull()) {
        const int keepRows = std::min(height, Height());
        // Going from 4x3 to 6x2 copies two rows of 12 bytes; the last two columns stay white.
        const size_t keepBytes = size_t(std::min(width, Width())) * 3;
        for (int y = 0; y < keepRows; ++y)
            std::memcpy(resized.scanLine(y), m_image.constScanLine(y), keepBytes);
    }
    m_image = std::move(resized);
    m_width = width;
    m_height = height;
}

TColor TBitmap::pixel(int x, int y) const
{
    const std::uint8_t* p = scanLine(y) + x * 3;
    return makeColor(p[2], p[1], p[0]);
}

void TBitmap::setPixel(int x, int y, TColor color)
{
    std::uint8_t* p = scanLine(y) + x * 3;
    p[0] = std::uint8_t(blueOf(color));
    p[1] = std::uint8_t(greenOf(color));
    p[2] = std::uint8_t(redOf(color));
}

} // namespace quoralis
