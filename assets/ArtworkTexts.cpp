#include "assets/ArtworkTexts.h"

namespace quoralis {

namespace {

// Translators: each text is drawn into a picture of fixed size (the generator makes it smaller
// or condensed when it is long, and the build fails when it cannot fit), so short words serve
// best. Button labels are short imperatives.
const char* const words[ArtworkTexts::wordCount] = {
    //: The Help button, drawn in capitals beside an information sign.
    QT_TRANSLATE_NOOP("Artwork", "Help"),
    //: The Back button (to the previous step), drawn in capitals after a left arrow.
    QT_TRANSLATE_NOOP("Artwork", "Back"),
    //: The Next button (to the next step), drawn in capitals before a right arrow.
    QT_TRANSLATE_NOOP("Artwork", "Next"),
    //: The Cancel button, which closes the program; drawn in capitals.
    QT_TRANSLATE_NOOP("Artwork", "Cancel"),
    //: The Print button, drawn in capitals beside a printer sign.
    QT_TRANSLATE_NOOP("Artwork", "Print"),
    //: The button that opens the file dialog to choose a photo; drawn in capitals.
    QT_TRANSLATE_NOOP("Artwork", "Choose your picture"),
    //: The large round button that saves the stamp, drawn in capitals above the product name.
    QT_TRANSLATE_NOOP("Artwork", "Click to make"),
    //: The instruction at the first step, in one line of ordinary letters.
    QT_TRANSLATE_NOOP("Artwork", "Select the image file you wish to use"),
    //: The instruction at the second step, in one line of ordinary letters.
    QT_TRANSLATE_NOOP("Artwork", "Choose the kind of stamp"),
    //: The first line of the instruction at the third step.
    QT_TRANSLATE_NOOP("Artwork", "Enter and style your caption"),
    //: The smaller second line of the instruction at the third step; it names the Make button.
    QT_TRANSLATE_NOOP("Artwork", "When you’re done, click ‘Click to Make Quoralis’"),
    //: A small label in capitals under the box where the caption is typed.
    QT_TRANSLATE_NOOP("Artwork", "Type your caption"),
    //: A small label in capitals under the list of fonts.
    QT_TRANSLATE_NOOP("Artwork", "Choose a font"),
    //: A small label in capitals under the list of caption colours.
    QT_TRANSLATE_NOOP("Artwork", "Choose caption colour"),
    //: The label of the caption's size slider, written vertically one capital letter under
    //: another between a plus and a minus sign: one or two short words.
    QT_TRANSLATE_NOOP("Artwork", "Type size"),
    //: The option for a stamp whose photo runs out to the perforations; drawn in capitals.
    QT_TRANSLATE_NOOP("Artwork", "Stamp with bleed picture"),
    //: The option for a stamp whose photo sits inside a white border; drawn in capitals.
    QT_TRANSLATE_NOOP("Artwork", "Stamp with white border"),
    //: Shown over the preview while a photo loads; drawn in capitals.
    QT_TRANSLATE_NOOP("Artwork", "Loading"),
};

} // namespace

QString ArtworkTexts::text(Word word)
{
    return tr(words[word]);
}

QString ArtworkTexts::capitals(Word word)
{
    return text(word).toUpper();
}

QString ArtworkTexts::captionInstruction()
{
    return text(EnterCaption) + QStringLiteral(". ") + text(WhenDone);
}

} // namespace quoralis
