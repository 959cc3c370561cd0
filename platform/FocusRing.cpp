#include "platform/FocusRing.h"

#include <QColor>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quoralis {

namespace {

// Anti-aliased edges and faint shading closer than this to the background belong to it.
constexpr int backgroundTolerance = 24;

using Mask = std::vector<char>;

bool differs(QRgb pixel, QRgb background)
{
    return std::abs(qRed(pixel) - qRed(background)) > backgroundTolerance ||
           std::abs(qGreen(pixel) - qGreen(background)) > backgroundTolerance ||
           std::abs(qBlue(pixel) - qBlue(background)) > backgroundTolerance;
}

// The largest 4-connected area of set pixels.
Mask largestArea(const Mask& shape, int width, int height)
{
    std::vector<int> label(shape.size(), -1);
    std::vector<int> sizes;
    std::vector<int> stack;
    for (int start = 0; start < int(shape.size()); ++start) {
        if (!shape[size_t(start)] || label[size_t(start)] >= 0)
            continue;
        const int id = int(sizes.size());
        int size = 0;
        stack.push_back(start);
        label[size_t(start)] = id;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++size;
            const int x = at % width, y = at / width;
            const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : neighbours) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height)
                    continue;
                const int next = n[1] * width + n[0];
                if (shape[size_t(next)] && label[size_t(next)] < 0) {
                    label[size_t(next)] = id;
                    stack.push_back(next);
                }
            }
        }
        sizes.push_back(size);
    }
    Mask largest(shape.size(), 0);
    if (sizes.empty())
        return largest;
    const int keep = int(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    for (size_t i = 0; i < shape.size(); ++i)
        largest[i] = label[i] == keep;
    return largest;
}

// Every pixel within `radius` of a set pixel, by a round brush.
Mask grown(const Mask& shape, int width, int height, int radius)
{
    Mask result(shape.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!shape[size_t(y * width + x)])
                continue;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int tx = x + dx, ty = y + dy;
                    if (dx * dx + dy * dy > radius * radius + radius || tx < 0 || ty < 0 ||
                        tx >= width || ty >= height)
                        continue;
                    result[size_t(ty * width + tx)] = 1;
                }
            }
        }
    }
    return result;
}

} // namespace

QRegion focusRing(const QImage& picture, int gap, int width)
{
    if (picture.isNull() || width <= 0)
        return QRegion();
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int margin = gap + width;
    const int w = source.width() + 2 * margin, h = source.height() + 2 * margin;
    const QRgb background = source.pixel(0, 0);

    Mask shape(size_t(w) * size_t(h), 0);
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            shape[size_t((y + margin) * w + x + margin)] = differs(row[x], background);
    }
    const Mask main = largestArea(shape, w, h);
    const Mask inner = gap > 0 ? grown(main, w, h, gap) : main;
    const Mask outer = grown(main, w, h, margin);

    QRegion ring;
    for (int y = 0; y < h; ++y) {
        int runStart = -1;
        for (int x = 0; x <= w; ++x) {
            const size_t at = size_t(y * w + x);
            const bool set = x < w && outer[at] && !inner[at];
            if (set && runStart < 0)
                runStart = x;
            if (!set && runStart >= 0) {
                ring += QRect(runStart - margin, y - margin, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    return ring;
}

} // namespace quoralis
