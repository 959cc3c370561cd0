#pragma once

#include <QCoreApplication>
#include <QString>

namespace quoralis {

// The words the artwork shows. The pictures draw them in the user's language (in capitals where
// the picture writes capitals), and screen readers read the same words for those pictures, so
// what is heard is what is seen.
class ArtworkTexts {
    Q_DECLARE_TR_FUNCTIONS(Artwork)

public:
    enum Word {
        Help,
        Back,
        Next,
        Cancel,
        Print,
        ChoosePicture,
        Make,
        SelectImage,
        ChooseKind,
        EnterCaption,
        WhenDone,
        TypeCaption,
        ChooseFont,
        ChooseColour,
        TypeSize,
        BleedStamp,
        WhiteBorderStamp,
        Loading,
    };
    static constexpr int wordCount = Loading + 1;

    // The word in the language of the installed translation, as a screen reader says it.
    static QString text(Word word);
    // The same in capitals, as the buttons and labels write it.
    static QString capitals(Word word);
    // The caption step's instruction, its two lines read as one.
    static QString captionInstruction();
};

} // namespace quoralis
