/*
 * Exercises the CaptionFitter handlers that run when a caption's text, size or font changes. A
 * text change is taken whole or refused, and may let the height grow back towards the requested
 * one. A size change is taken or refused as a whole and then appends what the edit field holds
 * beyond the caption. A font change lowers the height until the box is strictly inside. Each
 * handler edits the CaptionState in place and finally pulls its box back to the right and bottom
 * limits; FitsPreview serves as the independent check of the result.
 */
#include "caption/CaptionFitter.h"

#include "tests/caption/CaptionTestAreas.h"

#include <gtest/gtest.h>

#include <functional>

namespace quoralis {
namespace {

using test::bleedArea;
using test::startArea;
using test::startCaption;
using test::whiteBorderArea;

// Its 17 characters matter to the tests of reappending, which count positions in the edit field
// from the caption's length.
const QString typed = QStringLiteral("TYPE YOUR CAPTION");

// The caption with text, face and height, at the start position.
CaptionState captionWith(const QString& text, const QString& face = QStringLiteral("Arial"),
                         int height = 16)
{
    CaptionState caption = startCaption();
    caption.text = text;
    caption.font.Name = face;
    caption.font.Height = height;
    return caption;
}

int widthOf(const QString& text, const QString& face, int height)
{
    // Widths come from the real box measurement, so the tests state no pixel widths that would
    // depend on the fonts at hand.
    return captionWith(text, face, height).box().cx;
}

// The longest run of one letter whose box is at most width pixels wide at the start font.
QString fullLine(QChar letter, int width)
{
    // The next letter is measured before it is added, so the result fits and one more letter would
    // not. It is empty if a single letter is too wide. The letter must have a width of its own, or
    // the loop would not end.
    QString line;
    while (widthOf(line + letter, QStringLiteral("Arial"), 16) <= width)
        line += letter;
    return line;
}

TEST(CaptionFitterTest, TextChangesAreTakenWholeOrNotAtAll)
{
    const QString full = fullLine(u'W', whiteBorderArea.availableWidth());
    // The insertion makes the text 39 characters long. Although its beginning would fit, the
    // expected caption is the old one: no part of a refused edit is kept.
    const QString inserted = QStringLiteral("TYPE ") + QString(30, u'X') + QStringLiteral("YOUR");
    struct Case {
        const char* what;
        QString caption;
        QString edit;
        QString expected;
    };
    const Case cases[] = {
        {"typing that fits", typed, typed + u'!', typed + u'!'},
        {"typing past a full line", full, full + u'W', full},
        {"pasting too much at the end", typed, typed + QString(30, u'W'), typed},
        {"inserting too much in the middle", typed, inserted, typed},
        {"an empty field", typed, QString(), QString()},
        {"a lone ampersand", typed, QStringLiteral("&"), QStringLiteral("&")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaptionState caption = captionWith(c.caption);
        // The requested size equals the current height, so a changed height cannot be the reason
        // why an edit fits.
        CaptionFitter::editChanged(caption, c.edit, 16, whiteBorderArea);
        EXPECT_EQ(caption.text, c.expected);
        EXPECT_EQ(caption.font.Height, 16);
        EXPECT_TRUE(CaptionFitter::FitsPreview(caption, whiteBorderArea));
    }
}

TEST(CaptionFitterTest, EmptyCaptionIsOneSpaceWide)
{
    CaptionState caption = startCaption();
    CaptionFitter::editChanged(caption, QString(), 16, whiteBorderArea);
    // The text itself stays empty; just its measurement is that of a space, so the empty caption
    // still has a box with a width.
    EXPECT_EQ(caption.box(), captionWith(QStringLiteral(" ")).box());
    EXPECT_GT(caption.box().cx, 0);
}

TEST(CaptionFitterTest, TextChangeGrowsTowardsTheRequestedSizeButNeverShrinks)
{
    // A reduced caption grows back to the slider's size in one change when it fits there.
    CaptionState reduced = captionWith(typed, QStringLiteral("Arial"), 9);
    CaptionFitter::editChanged(reduced, QStringLiteral("TYPE"), 16, whiteBorderArea);
    EXPECT_EQ(reduced.font.Height, 16);

    // Otherwise it stops at the largest height that fits.
    const QString wide = QString(24, u'W');
    CaptionState partly = captionWith(typed, QStringLiteral("Arial"), 9);
    CaptionFitter::editChanged(partly, wide, 16, whiteBorderArea);
    // Must hold before the heights mean anything: had the edit been refused, the checks below
    // would measure a height reached with the old text.
    ASSERT_EQ(partly.text, wide);
    EXPECT_GT(partly.font.Height, 9);
    EXPECT_LT(partly.font.Height, 16);
    // One step higher no longer fits, which shows that the growth stopped at the largest possible
    // height and not merely somewhere between 9 and 16.
    EXPECT_FALSE(CaptionFitter::FitsPreview(
        captionWith(wide, QStringLiteral("Arial"), partly.font.Height + 1), whiteBorderArea));

    // A height above the requested size is kept.
    CaptionState tall = captionWith(typed, QStringLiteral("Arial"), 20);
    CaptionFitter::editChanged(tall, QStringLiteral("TYPE"), 16, whiteBorderArea);
    EXPECT_EQ(tall.font.Height, 20);
}

TEST(CaptionFitterTest, SizeChangeTakesOrRefusesTheSizeWhole)
{
    struct Case {
        int requested;
        int expected;
    };
    // 40 is too wide, and a smaller size that still does not fit is refused as well.
    const Case cases[] = {{20, 20}, {5, 5}, {40, 16}, {30, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        CaptionState caption = startCaption();
        CaptionFitter::sizeChanged(caption, typed, c.requested, whiteBorderArea);
        EXPECT_EQ(caption.font.Height, c.expected);
        EXPECT_EQ(caption.text, typed);
    }
    // The caption begins at a height that is already too wide. Going from 40 to 35 would improve
    // it, yet 35 does not fit either, so the height stays at 40.
    CaptionState tooBig = captionWith(typed, QStringLiteral("Arial"), 40);
    CaptionFitter::sizeChanged(tooBig, typed, 35, whiteBorderArea);
    EXPECT_EQ(tooBig.font.Height, 40);
}

TEST(CaptionFitterTest, SizeChangeReappendsTheFieldsCharactersByPosition)
{
    struct Case {
        const char* what;
        QString edit;
        int requested;
        QString nextCharacters; // what the field holds from the caption's length on
    };
    const QString pasted = typed + QString(30, u'W');
    // Positions decide here, not the difference between the texts. The caption covers the first 17
    // characters, \"TYPE \" and 12 of the X's, so what follows is the other 18 X's and \"YOUR\".
    const QString inserted = QStringLiteral("TYPE ") + QString(30, u'X') + QStringLiteral("YOUR");
    const Case cases[] = {
        {"after a paste, at the same size", pasted, 16, QString(30, u'W')},
        {"after a paste, with the size refused", pasted, 40, QString(30, u'W')},
        {"after an insertion in the middle", inserted, 20, inserted.mid(typed.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaptionState caption = startCaption();
        // The refused edit comes first because it makes the field and the caption differ;
        // sizeChanged then finds characters in the field that the caption lacks.
        CaptionFitter::editChanged(caption, c.edit, 16, whiteBorderArea);
        ASSERT_EQ(caption.text, typed);
        CaptionFitter::sizeChanged(caption, c.edit, c.requested, whiteBorderArea);

        // As many characters as fit, and no more.
        const qsizetype appended = caption.text.size() - typed.size();
        EXPECT_GT(appended, 0);
        EXPECT_EQ(caption.text, typed + c.nextCharacters.left(appended));
        EXPECT_TRUE(CaptionFitter::FitsPreview(caption, whiteBorderArea));
        CaptionState oneMore = caption;
        // Appending the very next character must break the fit, which proves that the run was not
        // cut short. The index is valid because these fields hold more than the line has room for.
        oneMore.text += c.nextCharacters[appended];
        EXPECT_FALSE(CaptionFitter::FitsPreview(oneMore, whiteBorderArea));
    }
}

TEST(CaptionFitterTest, ReappendNeverSplitsAVisibleCharacter)
{
    struct Case {
        const char* what;
        QString caption;
        QString edit;
        QString expected;
    };
    const QString accented = QStringLiteral("e\u0301");         // e + combining acute
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80"); // a surrogate pair
    // One visible character in four UTF-16 code units: two surrogate pairs. The flag below is
    // built the same way, so counting code units or even code points would cut both apart.
    const QString thumb = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"); // + skin tone
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");  // two indicators
    // Positions count visible characters on both sides. In the first case \"A\" stands for one, so
    // the first accented e is skipped with its accent; skipping one code unit would leave that
    // accent at the front. In the last case the caption's emoji counts as one although it has two
    // code units, so just the x is skipped and \"yz\" follows.
    const Case cases[] = {
        {"letter and accent", QStringLiteral("A"), accented + accented + u'b',
         QStringLiteral("A") + accented + u'b'},
        {"surrogate pair", QStringLiteral("A"), grin + grin + u'b',
         QStringLiteral("A") + grin + u'b'},
        {"emoji with modifier", QStringLiteral("A"), thumb + thumb, QStringLiteral("A") + thumb},
        {"flag", QStringLiteral("AB"), flag + flag + flag, QStringLiteral("AB") + flag},
        {"counted in the caption too", grin, QStringLiteral("xyz"), grin + QStringLiteral("yz")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaptionState caption = captionWith(c.caption);
        CaptionFitter::sizeChanged(caption, c.edit, 16, whiteBorderArea);
        EXPECT_EQ(caption.text, c.expected);
    }
}

TEST(CaptionFitterTest, ReappendTakesAPastedRunOfInvisibleCharactersWhole)
{
    // Thousands of zero-width characters, then more letters than fit.
    const QString invisible(3000, QChar(0x200B));
    // The caption covers just the first letter, so the reappended part starts with the 3,000
    // invisible characters. They must not use up the room or end the search before the W's are
    // reached.
    const QString edit = QStringLiteral("A") + invisible + QString(40, u'W');
    CaptionState caption = captionWith(QStringLiteral("A"));
    CaptionFitter::sizeChanged(caption, edit, 16, whiteBorderArea);

    // Cuts off the letter and the invisible run by length, which is meaningful only if they were
    // taken whole; the next check confirms that.
    const QString appended = caption.text.mid(1 + invisible.size());
    EXPECT_TRUE(caption.text.startsWith(QStringLiteral("A") + invisible));
    EXPECT_EQ(appended, QString(appended.size(), u'W'));
    EXPECT_TRUE(CaptionFitter::FitsPreview(caption, whiteBorderArea));
    CaptionState oneMore = caption;
    oneMore.text += u'W';
    EXPECT_FALSE(CaptionFitter::FitsPreview(oneMore, whiteBorderArea));
}

TEST(CaptionFitterTest, FontChangeReducesUntilStrictlyInside)
{
    // Monospaced "i"s are far wider than proportional ones.
    const QString slim = QString(40, u'i');
    const QString mono = QStringLiteral("Liberation Mono");
    // The text must be too wide at the requested size, or fontChanged would have nothing to reduce
    // and the checks below would prove nothing.
    ASSERT_GT(widthOf(slim, mono, 16), whiteBorderArea.availableWidth());

    CaptionState caption = captionWith(slim);
    CaptionFitter::fontChanged(caption, mono, 16, whiteBorderArea);
    EXPECT_EQ(caption.font.Name, mono);
    EXPECT_EQ(caption.text, slim);
    EXPECT_LT(caption.box().cx, whiteBorderArea.availableWidth());
    // The height one step up must fail the strict comparison, so the reduction stopped at the
    // first height that passed it.
    EXPECT_GE(widthOf(slim, mono, caption.font.Height + 1), whiteBorderArea.availableWidth());

    // A box that meets the width exactly after a step fits, yet is reduced once more.
    int exactHeight = 15;
    // Neighbouring heights can share a width after rounding. This looks for one whose width
    // differs from both neighbours, so that the step down to it is the first to fit and one
    // further step is enough to be strictly inside.
    while (exactHeight > 2 &&
           !(widthOf(slim, mono, exactHeight - 1) < widthOf(slim, mono, exactHeight) &&
             widthOf(slim, mono, exactHeight) < widthOf(slim, mono, exactHeight + 1)))
        --exactHeight;
    ASSERT_GT(exactHeight, 2);
    CaptionArea tight = whiteBorderArea;
    // Box plus both side margins fill the area exactly. FitsPreview accepts this equality, while
    // fontChanged wants the box smaller than the room and takes one more step.
    tight.width = widthOf(slim, mono, exactHeight) + 2 * tight.marginX;
    EXPECT_TRUE(CaptionFitter::FitsPreview(captionWith(slim, mono, exactHeight), tight));
    CaptionState meeting = captionWith(slim);
    CaptionFitter::fontChanged(meeting, mono, 16, tight);
    EXPECT_EQ(meeting.font.Height, exactHeight - 1);

    // A size that fits is taken as requested, even below the current one.
    CaptionState fitting = startCaption();
    // An empty face name leaves the current face in place, so this call changes just the height.
    CaptionFitter::fontChanged(fitting, QString(), 10, whiteBorderArea);
    EXPECT_EQ(fitting.font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(fitting.font.Height, 10);
}

TEST(CaptionFitterTest, FontChangeEndsAtHeightOneWhenNothingFits)
{
    const QString endless = QString(2000, u'W');
    CaptionState caption = captionWith(endless);
    CaptionFitter::fontChanged(caption, QStringLiteral("Liberation Sans"), 16, whiteBorderArea);
    // Height 1 is the floor of the reduction. It ends there even though the box is still too wide,
    // and the text is not shortened.
    EXPECT_EQ(caption.font.Height, 1);
    EXPECT_EQ(caption.text, endless);
    // The clamp runs for an oversized box as well: its right edge goes to the limit and the excess
    // sticks out on the left.
    EXPECT_EQ(caption.left + caption.box().cx, whiteBorderArea.rightLimit());
}

TEST(CaptionFitterTest, EveryHandlerPullsTheBoxBackToTheLimits)
{
    using Handler = std::function<void(CaptionState&)>;
    // The arguments repeat the caption's own text, size and face, so a change of position can come
    // from the clamp alone.
    const std::pair<const char*, Handler> handlers[] = {
        {"text",
         [](CaptionState& c) { CaptionFitter::editChanged(c, c.text, 16, whiteBorderArea); }},
        {"size",
         [](CaptionState& c) { CaptionFitter::sizeChanged(c, c.text, 16, whiteBorderArea); }},
        {"font",
         [](CaptionState& c) { CaptionFitter::fontChanged(c, QString(), 16, whiteBorderArea); }},
    };
    for (const auto& [what, handler] : handlers) {
        SCOPED_TRACE(what);
        CaptionState beyond = startCaption();
        beyond.left = 560;
        beyond.top = 235;
        handler(beyond);
        // The clamp leaves the edges on the limits themselves, one pixel beyond the 580 and 240
        // that a drag still accepts.
        EXPECT_EQ(beyond.left + beyond.box().cx, 581);
        EXPECT_EQ(beyond.top + beyond.box().cy, 241);

        // Inside the limits nothing moves, and the clamp never looks at the left and top.
        CaptionState inside = startCaption();
        // Dragging would refuse both values, as it needs a left of at least 310 and a top of at
        // least 89 in this area.
        inside.left = 250;
        inside.top = 20;
        handler(inside);
        EXPECT_EQ(inside.left, 250);
        EXPECT_EQ(inside.top, 20);
    }
}

TEST(CaptionFitterTest, NarrowerMarginsApplyFromTheNextChange)
{
    // A caption that fits the bleed stamp but is wider than the white border allows.
    const QString wide = fullLine(u'W', bleedArea.availableWidth());
    CaptionState caption = captionWith(wide);
    // Puts the right edge one pixel short of the bleed area's limit, so the caption starts inside
    // it and later moves come from the change of area.
    caption.left = bleedArea.rightLimit() - 1 - caption.box().cx;
    ASSERT_GT(caption.box().cx, whiteBorderArea.availableWidth());
    EXPECT_TRUE(CaptionFitter::FitsPreview(caption, bleedArea));

    // A text change cannot shrink it, so the clamp moves it past the left margin.
    CaptionFitter::editChanged(caption, wide, 16, whiteBorderArea);
    EXPECT_EQ(caption.text, wide);
    EXPECT_EQ(caption.left + caption.box().cx, 581);
    EXPECT_LT(caption.left, whiteBorderArea.left + whiteBorderArea.marginX);

    // A font change reduces it until it fits between the margins again; it shrinks in place.
    const int left = caption.left;
    CaptionFitter::fontChanged(caption, QString(), 16, whiteBorderArea);
    EXPECT_LT(caption.font.Height, 16);
    EXPECT_LT(caption.box().cx, whiteBorderArea.availableWidth());
    // Shrinking draws the right edge inwards from the limit, so the clamp has nothing to correct
    // and the left edge keeps the place beyond the margin that the text change gave it.
    EXPECT_EQ(caption.left, left);
}

TEST(CaptionFitterTest, StartUpFontChangeKeepsTheCaptionWhereItIs)
{
    // The font changes but the size already fits in startArea, so neither the reduction nor the
    // clamp may disturb the starting position.
    CaptionState caption = startCaption();
    CaptionFitter::fontChanged(caption, QStringLiteral("Liberation Sans"), 16, startArea);
    EXPECT_EQ(caption.font.Name, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(caption.font.Height, 16);
    EXPECT_EQ(caption.left, 376);
    EXPECT_EQ(caption.top, 91);
}

} // namespace
} // namespace quoralis
