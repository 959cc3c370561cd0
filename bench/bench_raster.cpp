// Raster surfaces: the copy modes on stamp-sized surfaces, the two fits of a 24 MP photo, and
// loading a 24 MP BMP file.
#include "raster/AppError.h"
#include "raster/BmpDecoder.h"
#include "raster/BmpEncoder.h"
#include "raster/StampFitter.h"
#include "raster/TBitmap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>

#include <vector>

namespace quoralis {
namespace {

constexpr int stampWidth = 580, stampHeight = 330;
constexpr int insetWidth = 544, insetHeight = 295;
constexpr int photoWidth = 6000, photoHeight = 4000;

TBitmap pattern(int width, int height)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bitmap.scanLine(y);
        for (int i = 0; i < width * 3; ++i)
            row[i] = std::uint8_t(i * 7 + y * 13);
    }
    return bitmap;
}

const TBitmap& photo()
{
    static const TBitmap bitmap = pattern(photoWidth, photoHeight);
    return bitmap;
}

void BM_CopyRect(benchmark::State& state)
{
    const auto mode = TCopyMode(state.range(0));
    TBitmap destination = pattern(stampWidth, stampHeight);
    const TBitmap source = pattern(stampWidth, stampHeight);
    destination.Canvas()->CopyMode = mode;
    const TRect whole{0, 0, stampWidth, stampHeight};
    for (auto _ : state) {
        destination.Canvas()->CopyRect(whole, *source.Canvas(), whole);
        benchmark::DoNotOptimize(destination.scanLine(0));
    }
    state.SetBytesProcessed(state.iterations() * stampWidth * stampHeight * 3);
}
BENCHMARK(BM_CopyRect)
    ->ArgName("mode")
    ->Arg(WHITENESS)
    ->Arg(SRCCOPY)
    ->Arg(DSTINVERT)
    ->Arg(SRCERASE)
    ->Arg(SRCPAINT);

// The centre crop of the photo in the target's shape, cut by whole pixels, scaled onto it.
void BM_StretchBltCentreCrop(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const TBitmap& source = photo();
    const int cropHeight = photoWidth * height / width; // the photo is wider in shape
    const int top = (photoHeight - cropHeight) / 2;
    const TRect crop{0, top, photoWidth, top + cropHeight};
    TBitmap destination(width, height);
    SetStretchBltMode(*destination.Canvas(), COLORONCOLOR);
    for (auto _ : state) {
        StretchBlt(*destination.Canvas(), {0, 0, width, height}, *source.Canvas(), crop);
        benchmark::DoNotOptimize(destination.scanLine(0));
    }
}
BENCHMARK(BM_StretchBltCentreCrop)
    ->Args({stampWidth, stampHeight})
    ->Args({insetWidth, insetHeight})
    ->Unit(benchmark::kMicrosecond);

// Both fits of a 48 MP picture: the stamp and the inset, sampled in place from the picture.
void BM_FitBoth48MP(benchmark::State& state)
{
    static const TBitmap picture = [] {
        TBitmap large(8000, 6000);
        for (int y = 0; y < large.Height(); y += 97)
            large.setPixel(y % large.Width(), y, makeColor(y, 0, 0));
        return large;
    }();
    TBitmap stamp, inset;
    for (auto _ : state) {
        StampFitter::fit(picture, stamp, inset, [] {});
        benchmark::DoNotOptimize(stamp.scanLine(0));
    }
}
BENCHMARK(BM_FitBoth48MP)->Unit(benchmark::kMillisecond);

// Loads a 24 MP 24-bit BMP, as the JPEG road does with its temporary file (in the page cache).
void BM_DecodeFile24Bit(benchmark::State& state)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/bench_raster_XXXXXX.bmp"));
    if (!file.open() || file.write(BmpEncoder::encode(photo())) < 0 || !file.flush()) {
        state.SkipWithError("cannot write the BMP file");
        return;
    }
    for (auto _ : state) {
        TBitmap bitmap = BmpDecoder::decodeFile(file.fileName());
        benchmark::DoNotOptimize(bitmap.scanLine(0));
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_DecodeFile24Bit)->Unit(benchmark::kMillisecond)->UseRealTime();

// A few bytes claiming 30000 × 30000 pixels: refused from the header, before any allocation.
void BM_RefuseOversizedHeader(benchmark::State& state)
{
    auto bytes = BmpEncoder::header24(30000, 30000);
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    file.resize(file.size() + 16);
    for (auto _ : state) {
        try {
            BmpDecoder::decode(file);
            state.SkipWithError("the header was accepted");
            return;
        } catch (const AppError&) {
        }
    }
}
BENCHMARK(BM_RefuseOversizedHeader);

} // namespace
} // namespace quoralis

BENCHMARK_MAIN();
