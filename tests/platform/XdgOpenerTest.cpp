#include "platform/XdgOpener.h"

#include <QTest>
#include <gtest/gtest.h>

namespace quoralis {
namespace {

// The desktop's opener answers by its exit status, a moment after it was asked.
TEST(XdgOpenerTest, ReportsWhenTheDesktopOpensNothing)
{
    struct Case {
        const char* opener;
        bool fails;
    } cases[] = {
        {"true", false},               // a program took the document
        {"false", true},               // none did (xdg-open exits 3, or 4)
        {"/nonexistent/opener", true}, // no opener at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        XdgOpener documents{QString::fromLatin1(c.opener)};
        int failures = 0;
        documents.open(QStringLiteral("/tmp/help_1.pdf"), [&] { ++failures; });
        EXPECT_EQ(failures, 0) << "not before the opener has answered";
        if (c.fails)
            EXPECT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 10000));
        else
            QTest::qWait(500);
        EXPECT_EQ(failures, c.fails ? 1 : 0);
    }
}

} // namespace
} // namespace quoralis
