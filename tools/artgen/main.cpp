// Draws every picture the program carries into <output folder>/<component name>.png, and each
// picture shown on screen once more at twice the resolution into <component name>@2x.png; and
// each picture's pixels ready to show into a .pixels file beside it, which the program embeds.
// Then the pictures with words once more in each language given, with its catalogue (see
// TranslatedArtwork). A text that cannot fit its picture in some language fails the run.
// Usage: quoralis_artgen <output folder> [--language=CODE:CATALOGUE.qm]... [expected names...];
// with expected names the run fails when the drawn set differs, so the build's list and the
// drawings cannot drift apart.

#include "assets/ArtworkPixels.h"
#include "tools/artgen/ArtPalette.h"
#include "tools/artgen/DrawingHelpers.h"
#include "tools/artgen/FurnitureArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/LabelArt.h"
#include "tools/artgen/MakeButtonArt.h"
#include "tools/artgen/PillButtonArt.h"
#include "tools/artgen/StampTemplateArt.h"
#include "tools/artgen/TextFit.h"
#include "tools/artgen/TranslatedArtwork.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTranslator>

#include <cstdio>
#include <cstring>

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

using Family = PictureList (*)();

// Each family at the scale of the picture's own pixels and at twice that, "<name>@2x".
PictureList drawShown(std::initializer_list<Family> families)
{
    PictureList all;
    for (int scale : {1, 2}) {
        const CanvasScale canvases(scale);
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        for (Family family : families)
            for (NamedPicture& picture : family())
                all.push_back({picture.name + suffix, std::move(picture.image)});
    }
    return all;
}

// The families whose pictures carry words.
PictureList drawWords()
{
    return drawShown(
        {&PillButtonArt::draw, &MakeButtonArt::draw, &LabelArt::draw, &FurnitureArt::draw});
}

// The stamp templates are only ever composed, at the stamp's own size, so they have no sharper
// twin; the composed preview shows them pixel for pixel on a screen of scale 2.
PictureList drawEverything()
{
    PictureList all = StampTemplateArt::draw();
    for (NamedPicture& picture : drawWords())
        all.push_back(std::move(picture));
    for (NamedPicture& picture : drawShown({&IconArt::draw}))
        all.push_back(std::move(picture));
    return all;
}

// Says every text that does not fit, and whether there was one.
bool reportMisfits(const QString& language)
{
    const QStringList misfits = TextFit::takeMisfits();
    for (const QString& misfit : misfits)
        complain(QStringLiteral("%1: %2").arg(language, misfit));
    return !misfits.isEmpty();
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

    QStringList expected;
    QList<std::pair<QString, QString>> languages;
    for (const QString& argument : arguments.mid(2)) {
        if (argument.startsWith(QLatin1String("--language="))) {
            const QString value = argument.mid(int(std::strlen("--language=")));
            languages.append(
                {value.section(QLatin1Char(':'), 0, 0), value.section(QLatin1Char(':'), 1)});
        } else {
            expected << argument;
        }
    }

    const PictureList pictures = drawEverything();
    TextFit::takeTexts();
    if (reportMisfits(QStringLiteral("English")))
        return 1;
    if (!expected.isEmpty() && !namesMatch(pictures, expected))
        return 1;

    const QDir output(arguments.at(1));
    if (!output.mkpath(QStringLiteral("."))) {
        complain(QStringLiteral("cannot create %1").arg(output.path()));
        return 1;
    }
    QHash<QString, QImage> english;
    for (const NamedPicture& picture : pictures) {
        const QString path = output.filePath(picture.name + QStringLiteral(".png"));
        if (!picture.image.save(path, "PNG")) {
            complain(QStringLiteral("cannot write %1").arg(path));
            return 1;
        }
        // The pixels as the PNG file gives them back, so that both say exactly the same.
        english.insert(picture.name, QImage(path, "PNG"));
        QFile pixels(output.filePath(picture.name + QStringLiteral(".pixels")));
        const QByteArray bytes = quoralis::ArtworkPixels::encode(english.value(picture.name));
        if (!pixels.open(QIODevice::WriteOnly) || pixels.write(bytes) != bytes.size()) {
            complain(QStringLiteral("cannot write %1").arg(pixels.fileName()));
            return 1;
        }
    }

    bool fitted = true;
    for (const auto& [code, catalogue] : languages) {
        QTranslator translator;
        if (!translator.load(catalogue)) {
            complain(QStringLiteral("cannot read the catalogue %1").arg(catalogue));
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
        const PictureList words = drawWords();
        QCoreApplication::removeTranslator(&translator);
        const QStringList texts = TextFit::takeTexts();
        // Every language is drawn, so that one run names every text that does not fit.
        if (reportMisfits(code)) {
            fitted = false;
            continue;
        }
        if (!TranslatedArtwork::write(output, code, words, english, texts))
            return 1;
    }
    return fitted ? 0 : 1;
}
