#pragma once

#include <QColor>

#include <cstdint>

namespace quoralis {

// A 24-bit colour with red in the low byte, green in the middle byte and blue in the high byte.
using TColor = std::uint32_t;

constexpr TColor makeColor(int red, int green, int blue)
{
    return TColor(red & 0xFF) | TColor(green & 0xFF) << 8 | TColor(blue & 0xFF) << 16;
}
constexpr int redOf(TColor c)
{
    return int(c & 0xFF);
}
constexpr int greenOf(TColor c)
{
    return int(c >> 8 & 0xFF);
}
constexpr int blueOf(TColor c)
{
    return int(c >> 16 & 0xFF);
}

inline QColor toQColor(TColor c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline TColor fromQColor(const QColor& c)
{
    return makeColor(c.red(), c.green(), c.blue());
}

constexpr TColor clBlack = makeColor(0, 0, 0);
constexpr TColor clWhite = makeColor(255, 255, 255);
constexpr TColor clWindowText = clBlack;

} // namespace quoralis
