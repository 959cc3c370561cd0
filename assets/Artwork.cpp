#include "assets/Artwork.h"

#include "assets/ArtworkPixels.h"

#include <QDir>
#include <QFile>
#include <QResource>

// The resources live in this static library, so they are registered explicitly: nothing else
// would pull their object file into the program. Q_INIT_RESOURCE must be used outside any
// namespace.
static void registerArtworkResources()
{
    Q_INIT_RESOURCE(artwork);
}

namespace quoralis {

namespace {

const QString ArtworkFolder = QStringLiteral(":/artwork/");
const QString PictureSuffix = QStringLiteral(".pixels");
const QString DoubledSuffix = QStringLiteral("@2x");

void ensureRegistered()
{
    static const bool registered = (registerArtworkResources(), true);
    Q_UNUSED(registered);
}

} // namespace

QImage Artwork::image(const QString& componentName, int scale)
{
    ensureRegistered();
    if (componentName.isEmpty() || componentName.contains(QLatin1Char('/')) ||
        componentName.contains(QLatin1Char('@')) || (scale != 1 && scale != 2))
        return {};
    const QString path =
        ArtworkFolder + componentName + (scale == 2 ? DoubledSuffix : QString()) + PictureSuffix;
    QImage picture = ArtworkPixels::decode(QResource(path).uncompressedData());
    picture.setDevicePixelRatio(scale);
    return picture;
}

QStringList Artwork::names()
{
    ensureRegistered();
    QStringList names;
    const QStringList files =
        QDir(ArtworkFolder)
            .entryList({QStringLiteral("*") + PictureSuffix}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString name = file.chopped(PictureSuffix.size());
        if (!name.endsWith(DoubledSuffix))
            names.append(name);
    }
    return names;
}

} // namespace quoralis
