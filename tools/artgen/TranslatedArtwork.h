#pragma once

#include "tools/artgen/NamedPicture.h"

#include <QDir>
#include <QHash>
#include <QStringList>

namespace quoralis::artgen {

// The pictures of one language beside the English ones: each in full as <code>/<name>.png, for
// the tests and for people; the texts drawn, one a line, in <code>/texts.txt; and what the
// program embeds, <code>.patches: the parts that differ from the English pictures (see
// artworkPatch and ArtworkPatches).
class TranslatedArtwork {
public:
    // english: the English pictures as their PNG files give them back, by name. Says what went
    // wrong and returns false when a file cannot be written.
    static bool write(const QDir& output, const QString& code, const PictureList& pictures,
                      const QHash<QString, QImage>& english, const QStringList& texts);
};

} // namespace quoralis::artgen
