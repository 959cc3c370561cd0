#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace quoralis {

// The pictures the program carries, drawn at build time and embedded as resources; each is
// named after the component that shows it ("imgRamp", "btnHelpOn", "icon", ...).
class Artwork {
public:
    // The picture of that name, or a null image when the program carries none by that name. At
    // scale 2, its twin drawn at twice the resolution, with that device pixel ratio; the stamp
    // templates have none.
    static QImage image(const QString& componentName, int scale = 1);

    // The names of every picture carried, sorted.
    static QStringList names();

    // The pictures with words are shown in this language from now on: its code ("de"), or an
    // empty string for English. Whether the program carries that language's pictures (English
    // is carried always); without them the pictures stay English.
    static bool useLanguage(const QString& code);
};

} // namespace quoralis
