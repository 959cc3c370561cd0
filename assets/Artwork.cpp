#include "assets/Artwork.h"

#include "assets/ArtworkPatches.h"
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
const QString PatchesSuffix = QStringLiteral(".patches");

// The parts of the pictures that the user's language changes, by picture name.
ArtworkPatches::Patches& languagePatches()
{
    static ArtworkPatches::Patches patches;
    return patches;
}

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
    const QString name = componentName + (scale == 2 ? DoubledSuffix : QString());
    QImage picture =
        ArtworkPixels::decode(QResource(ArtworkFolder + name + PictureSuffix).uncompressedData());
    if (const auto patch = languagePatches().constFind(name); patch != languagePatches().cend())
        picture = patch->applyTo(picture);
    picture.setDevicePixelRatio(scale);
    return picture;
}

bool Artwork::useLanguage(const QString& code)
{
    ensureRegistered();
    languagePatches().clear();
    if (code.isEmpty() || code.contains(QLatin1Char('/')))
        return code.isEmpty();
    const QResource patches(ArtworkFolder + code + PatchesSuffix);
    if (!patches.isValid())
        return false;
    languagePatches() = ArtworkPatches::decode(patches.uncompressedData());
    return true;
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
