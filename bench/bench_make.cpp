// Make, from the confirmed save dialog to the file: the output composition, the caption drawn at
// twice its size, the encoding, the density mark and the atomic write.
#include "assets/Artwork.h"
#include "bench/SyntheticPhoto.h"
#include "export/CaptionRenderer.h"
#include "export/StampFile.h"
#include "raster/StampComposer.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace quoralis;

namespace {

TBitmap artwork(const char* name)
{
    return TBitmap::fromImage(Artwork::image(QString::fromLatin1(name)));
}

// The artwork, both pictures, the font and the canvas are set up before the loop, so the time
// covers only composing, captioning and saving.
void BM_Make(benchmark::State& state)
{
    const TBitmap border = artwork("imgBorder"), ramp = artwork("imgRamp"),
                  borderB = artwork("imgBorderB"), borderB2 = artwork("imgBorderB2"),
                  borderW = artwork("imgBorderW");
    const StampTemplates templates{border, ramp, borderB, borderB2, borderW};
    const TBitmap photo = bench::SyntheticPhoto(stampWidth, stampHeight).bitmap();
    const TBitmap inset = bench::SyntheticPhoto(insetWidth, insetHeight).bitmap();
    // Argument 0 gives the white border and 1 the bleed; the photo and the inset are passed for
    // either kind.
    const StampKind kind = state.range(0) ? StampKind::Bleed : StampKind::WhiteBorder;
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Height = 16;
    const QString caption = QStringLiteral("GREETINGS FROM HOME");
    const QString path = QDir::temp().filePath(QStringLiteral("bench_make.jpg"));
    TBitmap canvas(stampWidth, stampHeight);
    for (auto _ : state) {
        StampComposer::ComposeOutput(canvas, kind, photo, inset, templates);
        // Drawn after the composition, since the caption goes onto the finished stamp; its extent
        // is measured anew in each pass and so is timed too.
        CaptionRenderer::render(canvas, caption, font, font.textExtent(caption), TSize{20, 60});
        // The path stays the same, so from the second pass on the save meets the file left by the
        // one before.
        StampFile::save(canvas, path);
    }
    QFile::remove(path);
}
BENCHMARK(BM_Make)->Arg(0)->Arg(1)->ArgName("bleed")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts are measured or drawn; the registered
    // benchmarks run only at RunSpecifiedBenchmarks, when it exists.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
