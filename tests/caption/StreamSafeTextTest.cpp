/*
 * Checks that streamSafeText keeps the first thirty marks of each run of combining marks, drops
 * the rest and leaves other text alone; each row pairs an input with its expected text.
 */
#include "caption/StreamSafeText.h"

#include "tests/support/TestData.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

QString marks(char16_t mark, int count)
{
    return QString(count, QChar(mark));
}

TEST(StreamSafeTextTest, CutsEachRunOfCombiningMarksToThirty)
{
    // This mark takes two UTF-16 units, so forty of them are eighty units and the limit has to
    // count code points.
    const QString musicalMark = QString::fromUcs4(U"\U0001D167"); // outside the BMP, class 1
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"plain text", "plain text"},
        {"St" + marks(0x0316, 200) + "amp", "St" + marks(0x0316, 30) + "amp"},
        {"e" + marks(0x0301, 30), "e" + marks(0x0301, 30)},
        // A starter between two runs starts the count again.
        {"a" + marks(0x0316, 31) + "b" + marks(0x0316, 31),
         "a" + marks(0x0316, 30) + "b" + marks(0x0316, 30)},
        {"x" + musicalMark.repeated(40), "x" + musicalMark.repeated(30)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(streamSafeText(c.text), c.expected) << c.text.size();
}

} // namespace
} // namespace quoralis::test
