#include "export/StampTemplateSet.h"
#include "tests/e2e/CupsSession.h"
#include "tests/e2e/SheetRender.h"
#include "tests/e2e/XvfbSession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// The part of a white-border stamp that is inked: its outline's extent.
QRect inkedExtent()
{
    const StampTemplateSet set;
    const TBitmap& outline = set.templates().ramp;
    QRect inked;
    for (int y = 0; y < outline.Height(); ++y)
        for (int x = 0; x < outline.Width(); ++x)
            if (outline.pixel(x, y) != clWhite)
                inked |= QRect(x, y, 1, 1);
    return inked;
}

// The real program prints a sheet from its window through a real CUPS queue, the PDF printer of
// a private CUPS server, and the PDF that arrives is measured.
TEST(PrintEndToEndTest, CtrlPPrintsAFullSheetThroughTheDesktopsPrinter)
{
    CupsSession cups;
    if (!cups.problem().isEmpty())
        GTEST_SKIP() << "no CUPS printer to print on: " << cups.problem().toStdString();
    // The printer holds Letter, which neither Qt's default nor the test's locale would give.
    ASSERT_TRUE(cups.setDefaultPaper("Letter"));
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QUORALIS_CORPUS_DIR") +
                                "/libjpeg-turbo/testimages/testorig.jpg",
                            folder.filePath("photo.jpg")));
    XvfbSession session;
    ASSERT_TRUE(session.running()) << "Xvfb did not start";
    ASSERT_TRUE(session.startProgram(folder.path(), "1", cups.environment(),
                                     {folder.filePath("photo.jpg")}));
    const QPoint origin = session.windowPosition("^Quoralis$");
    // The photo fills the preview, then on to step 2.
    ASSERT_TRUE(XvfbSession::waitFor(
        [&] { return session.pixel(origin.x() + 445, origin.y() + 165) != qRgb(50, 59, 58); }));
    session.key("alt+n");
    session.key("alt+n");

    session.key("ctrl+p");
    ASSERT_TRUE(XvfbSession::waitFor([&] {
        return session.windowPosition("^Print stamps$").x() >= 0;
    })) << "no preview";
    XvfbSession::settle(1000);
    session.key("Return"); // Print…
    ASSERT_TRUE(XvfbSession::waitFor([&] { return session.windowPosition("^Print$").x() >= 0; }))
        << "no print dialog";
    XvfbSession::settle(1000);
    session.key("Return"); // Print, on the default printer

    const QStringList printed = cups.waitForPrinted();
    ASSERT_EQ(printed.size(), 1);
    const QString info = SheetRender::run("pdfinfo", {printed.front()});
    EXPECT_TRUE(info.contains("612 x 792 pts")) << info.toStdString();
    // A full sheet of Letter, each stamp inked to its outline's extent at its true size, but for
    // the blur of two JPEG encodings (Qt's, and the PDF printer's own) around its edge: within a
    // quarter of a millimetre.
    const QRect inked = inkedExtent();
    int stamps = 0;
    for (const QRect& shape : SheetRender::outermost(
             SheetRender::shapes(SheetRender::grey(printed.front(), 600), 250))) {
        if (shape.width() < 500)
            continue;
        ++stamps;
        EXPECT_NEAR(shape.width(), 2 * inked.width(), 6);
        EXPECT_NEAR(shape.height(), 2 * inked.height(), 6);
    }
    EXPECT_EQ(stamps, 36);

    // The window is still at step 2, with its Print button, and nothing was saved.
    EXPECT_EQ(session.program().state(), QProcess::Running);
    EXPECT_EQ(session.windowPosition("^Quoralis$"), origin);
    EXPECT_NE(session.pixel(origin.x() + 243, origin.y() + 40), qRgb(225, 232, 223));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"photo.jpg"});
}

} // namespace
} // namespace quoralis::test
