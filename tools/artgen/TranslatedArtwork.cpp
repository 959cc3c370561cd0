#include "tools/artgen/TranslatedArtwork.h"

#include "assets/ArtworkPatches.h"
#include "tools/artgen/ArtworkPatch.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <cstdio>

namespace quoralis::artgen {

namespace {

bool complain(const QString& message)
{
    std::fprintf(stderr, "quoralis_artgen: %s\n", qPrintable(message));
    return false;
}

std::optional<QByteArray> png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(0);
    // The smallest file: the patches are written once and read at every start.
    if (!writer.write(image))
        return std::nullopt;
    return bytes;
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
        const QString path = output.filePath(code + QLatin1Char('/') + picture.name + QStringLiteral(".png"));
        if (!picture.image.save(path, "PNG"))
            return complain(QStringLiteral("cannot write %1").arg(path));
        const QImage patch = artworkPatch(english.value(picture.name), QImage(path, "PNG"));
        if (patch.isNull())
            continue;
        const std::optional<QByteArray> bytes = png(patch);
        if (!bytes)
            return complain(QStringLiteral("cannot encode the patch of %1").arg(path));
        patches.insert(picture.name, *bytes);
    }

    return writeFile(output.filePath(code + QStringLiteral(".patches")),
                     ArtworkPatches::encode(patches)) &&
           writeFile(output.filePath(code + QStringLiteral("/texts.txt")),
                     texts.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace quoralis::artgen
