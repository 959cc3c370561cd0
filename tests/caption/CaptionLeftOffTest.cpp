#include "caption/CaptionLeftOff.h"

#include <gtest/gtest.h>

namespace quoralis {
namespace {

TEST(CaptionLeftOffTest, IsWhatTheBoxHoldsAndTheCaptionDoesNot)
{
    const QString e = QStringLiteral("e\u0301"); // e and a combining acute: one character
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two code units
    struct Case {
        QString typed;
        QString caption;
        int start, length, characters;
    } cases[] = {
        {"THE VILLAGE", "THE VILLAGE", 0, 0, 0},
        {"THE VILLAGE BY THE SEA", "THE VILLAGE BY TH", 17, 5, 5}, // typed past the room
        {"THE OLD VILLAGE", "THE VILLAGE", 4, 4, 4},               // a refused insertion
        {"MMM", "iii", 0, 3, 3},                                   // a refused replacement
        {"", "", 0, 0, 0},
        {"CAF" + e + e, "CAF" + e, 5, 2, 1}, // the second accented e, with its accent
        {"SMILE " + face, "SMILE ", 6, 2, 1},
        {"AB", "ABC", 0, 0, 0}, // nothing of the box is left off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const CaptionLeftOff leftOff = CaptionLeftOff::of(c.typed, c.caption);
        EXPECT_EQ(leftOff.start, c.start);
        EXPECT_EQ(leftOff.length, c.length);
        EXPECT_EQ(leftOff.characters, c.characters);
    }
}

} // namespace
} // namespace quoralis
