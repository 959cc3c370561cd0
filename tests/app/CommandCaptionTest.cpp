#include "app/CommandCaption.h"

#include "caption/CaptionState.h"
#include "tests/support/TestData.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

using Request = CommandCaption::Request;

Request request(const QString& text, int size, StampKind kind = StampKind::WhiteBorder)
{
    Request r;
    r.text = text;
    r.size = size;
    r.kind = kind;
    return r;
}

TEST(CommandCaption, TheWindowsFaceAndPlaceUnlessAsked)
{
    const StampCaption caption = CommandCaption::resolve(request("HELLO", 22));
    // Arial is drawn in Liberation Sans under the tests' fonts, the row the window's list selects.
    EXPECT_EQ(caption.font.Name, "Liberation Sans");
    EXPECT_EQ(caption.font.Height, 22);
    EXPECT_EQ(caption.offset, (TSize{376 - 300, 91 - 82}));
    EXPECT_EQ(caption.box, (CaptionState{caption.text, caption.font}.box()));

    EXPECT_EQ(CommandCaption::family("liberation serif"), "Liberation Serif");
    EXPECT_TRUE(errorOf([] { CommandCaption::family("No Such Face"); }).contains("No Such Face"));

    // A long caption where the window starts it is pulled back from the right, as typing it does.
    const StampCaption wide = CommandCaption::resolve(request(QString(24, 'W'), 12));
    EXPECT_EQ(wide.offset.cx + wide.box.cx, 290 - 9);
}

// The refusal names the largest size that fits: that size is taken and the next is not.
TEST(CommandCaption, ACaptionTooLargeSaysWhichSizeFits)
{
    for (StampKind kind : {StampKind::WhiteBorder, StampKind::Bleed}) {
        const QString text = QStringLiteral("Greetings from the seaside");
        const QString message = errorOf([&] { CommandCaption::resolve(request(text, 50, kind)); });
        const QRegularExpressionMatch fits =
            QRegularExpression("fits at size (\\d+) or less").match(message);
        ASSERT_TRUE(fits.hasMatch()) << message.toStdString();
        const int size = fits.captured(1).toInt();
        EXPECT_EQ(errorOf([&] { CommandCaption::resolve(request(text, size, kind)); }), QString());
        EXPECT_NE(errorOf([&] { CommandCaption::resolve(request(text, size + 1, kind)); }),
                  QString());
    }
    EXPECT_TRUE(errorOf([] {
                    CommandCaption::resolve(request(QString(200, 'W'), 5));
                }).contains("too long even at the smallest size"));
}

// The refusal names the places that fit: the corners it names are taken, one step beyond is not.
TEST(CommandCaption, ACaptionOutsideTheMarginsSaysWhereItFits)
{
    for (StampKind kind : {StampKind::WhiteBorder, StampKind::Bleed}) {
        Request asked = request("HELLO", 30, kind);
        asked.at = QPoint(560, 320);
        const QString message = errorOf([&] { CommandCaption::resolve(asked); });
        const QRegularExpressionMatch range =
            QRegularExpression("from (\\d+),(\\d+) to (\\d+),(\\d+)").match(message);
        ASSERT_TRUE(range.hasMatch()) << message.toStdString();
        const QPoint first(range.captured(1).toInt(), range.captured(2).toInt());
        const QPoint last(range.captured(3).toInt(), range.captured(4).toInt());
        EXPECT_EQ(first, kind == StampKind::Bleed ? QPoint(6, 2) : QPoint(18, 12));
        for (QPoint corner : {first, last}) {
            asked.at = corner;
            EXPECT_EQ(CommandCaption::resolve(asked).offset,
                      (TSize{corner.x() / 2, corner.y() / 2}));
        }
        for (QPoint beyond : {first - QPoint(2, 0), first - QPoint(0, 2), last + QPoint(2, 0),
                              last + QPoint(0, 2)}) {
            asked.at = beyond;
            EXPECT_NE(errorOf([&] { CommandCaption::resolve(asked); }), QString());
        }
    }
}

} // namespace
} // namespace quoralis::test
