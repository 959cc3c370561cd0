#include "assets/Artwork.h"

#include <QDir>
#include <QFile>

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
const QString PictureSuffix = QStringLiteral(".png");

void ensureRegistered()
{
    static const bool registered = (registerArtworkResources(), true);
    Q_UNUSED(registered);
}

} // namespace

QImage Artwork::image(const QString& componentName)
{
    ensureRegistered();
    const QString path = ArtworkFolder + componentName + PictureSuffix;
    if (componentName.isEmpty() || componentName.contains(QLatin1Char('/')) || !QFile::exists(path))
        return {};
    return QImage(path, "PNG");
}

QStringList Artwork::names()
{
    ensureRegistered();
    QStringList names;
    const QStringList files =
        QDir(ArtworkFolder)
            .entryList({QStringLiteral("*") + PictureSuffix}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        names.append(file.chopped(PictureSuffix.size()));
    return names;
}

} // namespace quoralis
