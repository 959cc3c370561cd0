#include "tools/entrygen/EntryTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace quoralis::entrygen {

namespace {

// The texts of assets/io.github.quoralis.Quoralis.desktop and of the metainfo's template, word
// for word, so that lupdate gives them to translators.
const char* const texts[] = {
    //: The program's name in menus; most languages keep it as it is.
    QT_TRANSLATE_NOOP("DesktopEntry", "Quoralis"),
    //: What the program is, in menus that show a generic name beside it.
    QT_TRANSLATE_NOOP("DesktopEntry", "Stamp Maker"),
    //: The menus' tooltip and the software centre's one-line summary.
    QT_TRANSLATE_NOOP("DesktopEntry", "Turn a photograph into the picture of a postage stamp"),
    //: A word a user may search the menus and the software centre for.
    QT_TRANSLATE_NOOP("DesktopEntry", "stamp"),
    //: A word a user may search the menus and the software centre for.
    QT_TRANSLATE_NOOP("DesktopEntry", "postage"),
    //: A word a user may search the menus and the software centre for.
    QT_TRANSLATE_NOOP("DesktopEntry", "photo"),
    //: A word a user may search the menus and the software centre for.
    QT_TRANSLATE_NOOP("DesktopEntry", "caption"),
    //: A word a user may search the menus and the software centre for.
    QT_TRANSLATE_NOOP("DesktopEntry", "print"),
    //: The software centre's description, first paragraph.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Quoralis makes the picture of a postage stamp from one of your photographs, "
                      "in three steps: choose the photo, choose the kind of stamp, and write its "
                      "caption."),
    //: The software centre's description, a point of its list.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "The photo is cropped to the stamp's shape and framed by a perforated edge, "
                      "inside a white border or bleeding to the perforations"),
    //: The software centre's description, a point of its list.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "A one-line caption in any installed font, size and colour, dragged into "
                      "place over a live preview"),
    //: The software centre's description, a point of its list.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "The stamp is saved as a JPEG file marked 300 dots per inch, so it prints at "
                      "its true size of 49 by 28 millimetres"),
    //: The software centre's description, a point of its list.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Sheets of stamps printed at their true size, on any paper, to a printer or "
                      "a PDF file"),
    //: The software centre's description, last paragraph.
    QT_TRANSLATE_NOOP("DesktopEntry",
                      "Quoralis works offline and keeps your photos where they are: it only reads "
                      "the picture you choose and writes the stamp where you tell it to."),
    //: The caption of the software centre's screenshot.
    QT_TRANSLATE_NOOP("DesktopEntry", "Writing the caption over the stamp's preview"),
};

} // namespace

bool isTranslatable(const QString& text)
{
    return std::any_of(std::begin(texts), std::end(texts),
                       [&](const char* known) { return text == QString::fromUtf8(known); });
}

} // namespace quoralis::entrygen
