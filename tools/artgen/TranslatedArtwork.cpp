/*
 * Writes one language's pictures, compares each with its English counterpart and gathers the
 * differences into a single patches file beside the language's folder. The pictures are saved
 * first, then the patches, then the texts; the first failure ends the work and leaves the earlier
 * files in place.
 */
#include "tools/artgen/TranslatedArtwork.h"

#include "assets/ArtworkPatches.h"
#include "assets/ArtworkPixels.h"
#include "tools/artgen/ArtworkPatch.h"

#include <QFile>

#include <cstdio>

namespace quoralis::artgen {

namespace {

bool complain(const QString& message)
{
    std::fprintf(stderr, "quoralis_artgen: %s\n", qPrintable(message));
    return false;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) ||
           complain(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

bool TranslatedArtwork::write(const QDir& output, const QString& code, const PictureList& pictures,
                              const QHash<QString, QImage>& english, const QStringList& texts)
{
    if (!output.mkpath(code))
        return complain(QStringLiteral("cannot create %1").arg(output.filePath(code)));
    ArtworkPatches::Patches patches;
    for (const NamedPicture& picture : pictures) {
        const QString path =
            output.filePath(code + QLatin1Char('/') + picture.name + QStringLiteral(".png"));
        if (!picture.image.save(path, "PNG"))
            return complain(QStringLiteral("cannot write %1").arg(path));
        // Read back from the file because the English pictures were read back too, so both sides
        // of the comparison have been through the same PNG round trip.
        const QImage translated(path, "PNG");
        const QImage patch = artworkPatch(english.value(picture.name), translated);
        // A null patch adds no entry. The flag after the offset tells whether the picture's size
        // differs from the English one.
        if (!patch.isNull())
            patches.insert(picture.name,
                           {patch.offset(), translated.size() != english.value(picture.name).size(),
                            ArtworkPixels::encode(patch)});
    }

    return writeFile(output.filePath(code + QStringLiteral(".patches")),
                     ArtworkPatches::encode(patches)) &&
           writeFile(output.filePath(code + QStringLiteral("/texts.txt")),
                     texts.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace quoralis::artgen
