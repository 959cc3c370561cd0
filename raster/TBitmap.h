#pragma once

#include "raster/TCanvas.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

namespace quoralis {

// A raster surface of 8-bit red, green and blue per pixel, origin top-left. Pixels are stored as
// blue, green, red bytes per pixel with each row padded to 4 bytes, the layout of a 24-bit BMP
// row, so that files and the JPEG codec move whole rows without conversion.
class TBitmap {
public:
    static constexpr QImage::Format pixelFormat = QImage::Format_BGR888;

    TBitmap();
    TBitmap(int width, int height); // white
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    TBitmap(TBitmap&& other) noexcept;
    TBitmap& operator=(TBitmap&& other) noexcept;
    ~TBitmap();

    // Wraps an image of pixelFormat without copying it.
    static TBitmap fromImage(QImage image);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool isEmpty() const { return m_image.isNull(); }

    // Resizing keeps the pixels that still fit, in place, and makes the new ones white.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetSize(int width, int height);

    TCanvas* Canvas() { return m_canvas.get(); }
    const TCanvas* Canvas() const { return m_canvas.get(); }

    std::uint8_t* scanLine(int y) { return m_image.scanLine(y); }
    const std::uint8_t* scanLine(int y) const { return m_image.constScanLine(y); }
    qsizetype bytesPerLine() const { return m_image.bytesPerLine(); }

    TColor pixel(int x, int y) const;
    void setPixel(int x, int y, TColor color);

    const QImage& image() const { return m_image; }
    QImage& image() { return m_image; }

    bool operator==(const TBitmap& other) const { return m_image == other.m_image; }

private:
    QImage m_image; // null while either side is zero
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<TCanvas> m_canvas;
};

} // namespace quoralis
