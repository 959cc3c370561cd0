// The converters: the stamp's encoding, and photos of 12, 24 and 48 MP (and a progressive
// 24 MP one) decoded into BMP files. The photos are read from $QUORALIS_BENCH_DATA (default
// /tmp/quoralis-bench), where scripts/run-bench makes them with cjpeg; a missing baseline photo
// is made here with the program's own encoder.
#include "bench/SyntheticPhoto.h"
#include "convert/TBmpToJpeg.h"
#include "convert/TJpegToBmp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>

namespace quoralis::bench {
namespace {

QString dataFolder()
{
    const QString folder =
        qEnvironmentVariable("QUORALIS_BENCH_DATA", QDir::tempPath() + "/quoralis-bench");
    QDir().mkpath(folder);
    return folder;
}

void encodeStamp(benchmark::State& state)
{
    const TBitmap stamp = SyntheticPhoto(580, 330).bitmap();
    for (auto _ : state)
        benchmark::DoNotOptimize(TBmpToJpeg::encode(stamp));
}
BENCHMARK(encodeStamp)->Unit(benchmark::kMillisecond);

// The photo's file, made if missing; empty when it cannot be made here.
QString photo(const char* name, int width, int height, bool progressive)
{
    const QString path = dataFolder() + "/" + name + ".jpg";
    if (QFileInfo(path).size() > 0 || progressive)
        return QFileInfo::exists(path) ? path : QString();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(TBmpToJpeg::encode(SyntheticPhoto(width, height).bitmap())) < 0)
        return {};
    return path;
}

void decodeToBmp(benchmark::State& state, const char* name, int width, int height, bool progressive)
{
    const QString jpeg = photo(name, width, height, progressive);
    if (jpeg.isEmpty()) {
        state.SkipWithError("no photo: run scripts/run-bench to make it");
        return;
    }
    // The BMP goes where the photos are, the same disk as djpeg's output in run-bench.
    QTemporaryFile bmp(dataFolder() + "/decoded-XXXXXX.bmp");
    if (!bmp.open()) {
        state.SkipWithError("cannot create the BMP file");
        return;
    }
    for (auto _ : state) {
        bmp.resize(0);
        TJpegToBmp::convert(jpeg, bmp);
    }
    state.counters["MP/s"] = benchmark::Counter(double(width) * height / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(decodeToBmp, baseline12MP, "s12", 4000, 3000, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(decodeToBmp, baseline24MP, "s24", 6000, 4000, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(decodeToBmp, baseline48MP, "s48", 8000, 6000, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(decodeToBmp, progressive24MP, "p24", 6000, 4000, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace quoralis::bench

BENCHMARK_MAIN();
