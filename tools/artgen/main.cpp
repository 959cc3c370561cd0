// Draws every picture the program carries into <output folder>/<component name>.png, and each
// picture shown on screen once more at twice the resolution into <component name>@2x.png; and
// each picture's pixels ready to show into a .pixels file beside it, which the program embeds.
// Usage: quoralis_artgen <output folder> [expected names...]; with expected names the run fails
// when the drawn set differs, so the build's list and the drawings cannot drift apart.

#include "assets/ArtworkPixels.h"
#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"
#include "tools/artgen/FurnitureArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/LabelArt.h"
#include "tools/artgen/MakeButtonArt.h"
#include "tools/artgen/PillButtonArt.h"
#include "tools/artgen/StampTemplateArt.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSet>

#include <cstdio>

using namespace quoralis::artgen;

namespace {

void complain(const QString& message)
{
    std::fprintf(stderr, "quoralis_artgen: %s\n", qPrintable(message));
}

// The pictures must come out the same on every machine, so a missing face is an error rather
// than a silent substitute.
bool typefacesAreInstalled()
{
    bool installed = true;
    for (const QString& family : {SansFamily, NarrowFamily}) {
        const QString found = QFontInfo(QFont(family)).family();
        if (found != family) {
            complain(QStringLiteral("typeface \"%1\" is missing (got \"%2\")").arg(family, found));
            installed = false;
        }
    }
    return installed;
}

// The stamp templates are only ever composed, at the stamp's own size, so they have no sharper
// twin; the composed preview shows them pixel for pixel on a screen of scale 2.
PictureList drawEverything()
{
    PictureList all = StampTemplateArt::draw();
    for (int scale : {1, 2}) {
        const CanvasScale canvases(scale);
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        for (PictureList family : {PillButtonArt::draw(), MakeButtonArt::draw(), LabelArt::draw(),
                                   FurnitureArt::draw(), IconArt::draw()})
            for (NamedPicture& picture : family)
                all.push_back({picture.name + suffix, std::move(picture.image)});
    }
    return all;
}

bool namesMatch(const PictureList& pictures, const QStringList& expected)
{
    QSet<QString> drawn;
    for (const NamedPicture& picture : pictures)
        drawn.insert(picture.name);
    const QSet<QString> wanted(expected.begin(), expected.end());
    const auto sorted = [](const QSet<QString>& names) {
        QStringList list(names.begin(), names.end());
        list.sort();
        return list;
    };
    for (const QString& name : sorted(wanted - drawn))
        complain(QStringLiteral("\"%1\" is expected but not drawn").arg(name));
    for (const QString& name : sorted(drawn - wanted))
        complain(QStringLiteral("\"%1\" is drawn but not expected").arg(name));
    return drawn == wanted && drawn.size() == qsizetype(pictures.size());
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        complain(QStringLiteral("usage: quoralis_artgen <output folder> [expected names...]"));
        return 2;
    }
    if (!typefacesAreInstalled())
        return 1;

    const PictureList pictures = drawEverything();
    const QStringList expected = arguments.mid(2);
    if (!expected.isEmpty() && !namesMatch(pictures, expected))
        return 1;

    const QDir output(arguments.at(1));
    if (!output.mkpath(QStringLiteral("."))) {
        complain(QStringLiteral("cannot create %1").arg(output.path()));
        return 1;
    }
    for (const NamedPicture& picture : pictures) {
        const QString path = output.filePath(picture.name + QStringLiteral(".png"));
        if (!picture.image.save(path, "PNG")) {
            complain(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
        // The pixels as the PNG file gives them back, so that both say exactly the same.
        QFile pixels(output.filePath(picture.name + QStringLiteral(".pixels")));
        const QByteArray bytes = quoralis::ArtworkPixels::encode(QImage(path, "PNG"));
        if (!pixels.open(QIODevice::WriteOnly) || pixels.write(bytes) != bytes.size()) {
            complain(QStringLiteral("cannot write %1").arg(pixels.fileName()));
            return 1;
        }
    }
    return 0;
}
