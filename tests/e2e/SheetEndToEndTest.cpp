/*
 * Runs the real `quoralis sheet` command on stamp files written into a temporary folder, then
 * checks its exit code, its messages and the PDF that comes out. A test makes stamps with
 * darkStamp() or realStamp() and hands their paths to sheet(), which blocks until the program
 * ends. The PDF is then read through pdfinfo and pdfimages, or rendered to pixels and split by
 * measure() into stamps and crop marks, whose sizes and gaps are checked in device pixels.
 * GoogleTest builds a new fixture for each test, so the two temporary folders are shared only by
 * the runs within one test.
 */
#include "export/StampFile.h"
#include "export/StampFileReader.h"
#include "export/StampMaker.h"
#include "export/StampTemplateSet.h"
#include "raster/StampGeometry.h"
#include "raster/TBitmap.h"
#include "tests/e2e/CupsSession.h"
#include "tests/e2e/SheetRender.h"
#include "tests/support/TestData.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace quoralis::test {
namespace {

// The sizes in expectTrueSizeAndApart(), the width limit in measure() and markClearance are all
// pixel counts at this resolution, so they must change together with it.
constexpr int dpi = 600;
// 600 / 300 = 2. The division is of integers, so dpi has to stay a multiple of 300 for this to be
// exact.
constexpr int stampPixels = dpi / 300; // device pixels a stamp pixel covers
// 0.4 / 25.4 × 600 is 9.4, rounded down to whole pixels.
constexpr int markClearance = 9;       // 0.4 mm at 600 dpi: marks keep further from a stamp

// What one run of the command left behind, filled in by sheet().
struct Outcome {
    // Stays -1 when the program could not start, crashed or ran out of time, which matches none of
    // the codes 0, 1 and 2 that the tests expect.
    int code = -1;
    QString out;
    // Standard error without its empty lines, so a size of one means exactly one line with text.
    QStringList errorLines;
};

// `quoralis sheet`, the real program, with no display of any kind.
class SheetEndToEndTest : public ::testing::Test {
protected:
    // The command's working folder as well as the place for stamps and PDFs, so a relative output
    // such as x.pdf lands here and shows up in files().
    QTemporaryDir folder;
    // Kept apart from folder so that nothing put here at run time can appear in files().
    QTemporaryDir runtime;

    // Runs the command to its end and returns what it printed. Variables in extra win over the
    // inherited ones; asNobody drops root's rights first and therefore works only when the tests
    // run as root.
    Outcome sheet(const QStringList& arguments,
                  const QProcessEnvironment& extra = QProcessEnvironment(), bool asNobody = false)
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With the platform variable gone too, the command has to manage without a display by its
        // own choice and not through a setting inherited from the caller.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // Qt warns on standard error when this variable is unset, and the usage test counts the
        // lines there.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // Merged last, so that a value such as LC_ALL=C replaces the one from the system
        // environment.
        environment.insert(extra);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(folder.path());
        // The binary is kept as the first element of the list so that setpriv can be put in front
        // of it below.
        QStringList command = QStringList{QStringLiteral(QUORALIS_BINARY), "sheet"} + arguments;
        if (asNobody)
            command = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} +
                      command;
        // start() takes the list by reference, so it sees the arguments without the program name
        // whichever of the two parameters is evaluated first.
        program.start(command.takeFirst(), command);
        Outcome outcome;
        // waitForFinished() is also false when the program never started. After a timeout, the
        // QProcess destructor kills the program still running.
        if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
            return outcome;
        outcome.code = program.exitCode();
        outcome.out = QString::fromLocal8Bit(program.readAllStandardOutput());
        outcome.errorLines =
            QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        return outcome;
    }

    // A stamp file dark to its very edges, so that its box shows whole on paper.
    QString darkStamp(const QString& name, int shade = 0)
    {
        TBitmap stamp(stampWidth, stampHeight);
        // No channel goes above 139, well under the 240 that measure() uses as its threshold,
        // right up to the border. The shade makes two stamps differ: the pixel at 0, 0 is made
        // from 40, 30, 60 for shade 0 and from 90, 30, 110 for shade 50.
        for (int y = 0; y < stampHeight; ++y)
            for (int x = 0; x < stampWidth; ++x)
                stamp.setPixel(x, y, makeColor(40 + (x + shade) % 100, 30 + y % 90, 60 + shade));
        const QString path = folder.filePath(name);
        StampFile::save(stamp, path);
        return path;
    }

    // A stamp as the program makes it: a photo bleeding to the perforation, with a fine check of
    // light and dark so that a misplaced pixel shows, and a caption.
    QString realStamp(const QString& name)
    {
        TBitmap photo(stampWidth, stampHeight), inset(insetWidth, insetHeight);
        for (int y = 0; y < stampHeight; ++y)
            for (int x = 0; x < stampWidth; ++x) {
                // Squares of four pixels alternate between -30 and +30: x = 0 gives -30 and x = 4
                // gives 30 on the first row. The ramps below add at most 159 to 40, so the values
                // stay between 10 and 229 and nothing is clipped.
                const int check = (x / 4 + y / 4) % 2 ? 30 : -30;
                photo.setPixel(x, y,
                               makeColor(40 + x * 160 / stampWidth + check,
                                         40 + y * 160 / stampHeight + check, 120 + check));
            }
        const StampTemplateSet templates;
        const TBitmap stamp =
            StampMaker::make(StampKind::Bleed, photo, inset,
                             StampCaption{"GREETINGS", arial(20, makeColor(250, 250, 40)),
                                          TSize{120, 20}, TSize{20, 20}},
                             templates.templates());
        const QString path = folder.filePath(name);
        StampFile::save(stamp, path);
        return path;
    }

    // Turns a line such as "Page size: 595 x 842 pts (A4)" into "595 x 842 pts": the text after
    // the colon, cut at the bracket, with its spaces collapsed. Empty when pdfinfo gives no such
    // line, so a comparison with a real size fails.
    QString pdfPageSize(const QString& pdf)
    {
        for (const QString& line : SheetRender::run("pdfinfo", {pdf}).split('\n'))
            if (line.startsWith("Page size:"))
                return line.section(':', 1).section('(', 0, 0).simplified();
        return QString();
    }

    // The pictures a PDF holds, one line each as pdfimages lists them: its size, its
    // resolution, and the object that holds it.
    QStringList pictures(const QString& pdf)
    {
        // A picture is listed once for each place it is drawn. The page and running number are
        // left out of the lines, so two placements of one object give equal lines, and distinct
        // lines count the pictures really stored.
        QStringList held;
        for (const QString& line :
             SheetRender::run("pdfimages", {"-list", pdf}).split('\n').mid(2)) {
            const QStringList fields = line.simplified().split(' ');
            // The two heading lines are already dropped by mid(2); this passes over the empty
            // piece after the last line break and keeps the index 13 in range.
            if (fields.size() > 13)
                held << QStringList{fields[3], fields[4], fields[10], fields[12], fields[13]}.join(
                    ' ');
        }
        return held;
    }

    // Hidden files count too, so a leftover temporary file would be noticed. QDir sorts by name,
    // and the expected lists are written in that order.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
};

// The stamps on a rendered sheet and the crop marks around them, told apart by their size.
struct Sheet {
    // In no order the tests rely on: they compare all pairs, join all boxes or search for the
    // first stamp.
    std::vector<QRect> stamps;
    std::vector<QRect> marks;
};

// Expects a page rendered at dpi. There a whole stamp is about 1160 pixels wide, so 500 lies far
// from both a stamp and a crop mark; a stamp broken into narrower pieces would be counted among
// the marks.
Sheet measure(const QImage& page)
{
    Sheet sheet;
    for (const QRect& shape : SheetRender::outermost(SheetRender::shapes(page, 240)))
        (shape.width() > 500 ? sheet.stamps : sheet.marks).push_back(shape);
    return sheet;
}

// A stamp of 580 × 330 pixels at 300 dpi covers 1160 × 660 at 600 dpi. This fits stamps that are
// dark to their edges, as darkStamp() makes them; a light border would shrink the measured box.
void expectTrueSizeAndApart(const Sheet& sheet)
{
    for (const QRect& stamp : sheet.stamps) {
        EXPECT_NEAR(stamp.width(), 1160, 2) << stamp.x() << "," << stamp.y();
        EXPECT_NEAR(stamp.height(), 660, 2) << stamp.x() << "," << stamp.y();
    }
    // Neighbours 2 mm apart: 47 pixels at 600 dots per inch, give or take one.
    for (const QRect& a : sheet.stamps)
        for (const QRect& b : sheet.stamps) {
            // Tops within 3 pixels mean the same row. The limit of 100 keeps the check to direct
            // neighbours, since the next stamp but one is more than a stamp's width away.
            if (std::abs(a.top() - b.top()) < 3 && b.left() > a.right() &&
                b.left() - a.right() < 100) {
                // QRect::right() is the last column inside the box, hence the extra 1: a box
                // ending at 1159 and one starting at 1207 have 47 blank columns between them. Gaps
                // from 46 to 50 pass.
                EXPECT_NEAR(b.left() - a.right() - 1, 48, 2);
            }
            // The same for two stamps in one column, from top to bottom.
            if (std::abs(a.left() - b.left()) < 3 && b.top() > a.bottom() &&
                b.top() - a.bottom() < 100) {
                EXPECT_NEAR(b.top() - a.bottom() - 1, 48, 2);
            }
        }
}

TEST_F(SheetEndToEndTest, AFullSheetHoldsTheStampsAtTrueSizeOnEachPaper)
{
    const QString stamp = darkStamp("stamp.jpg");
    const struct {
        const char* paper;
        const char* pageSize; // in points, as pdfinfo gives it
        // A4 is about 4958 × 7017 pixels at 600 dpi. Four columns need 4 × 1160 + 3 × 47 = 4781
        // and nine rows 9 × 660 + 8 × 47 = 6316, while a tenth row would need 7023: hence 36.
        int stamps;
    } papers[] = {{"a5", "420 x 595 pts", 12},
                  {"a4", "595 x 842 pts", 36},
                  {"letter", "612 x 792 pts", 36},
                  {"legal", "612 x 1008 pts", 44}};
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.paper);
        const QString pdf = folder.filePath(QString::fromLatin1(paper.paper) + ".pdf");
        const Outcome outcome = sheet({"--paper", paper.paper, "--fill", "-o", pdf, stamp});
        ASSERT_EQ(outcome.code, 0) << outcome.errorLines.join('\n').toStdString();
        EXPECT_EQ(pdfPageSize(pdf), paper.pageSize);

        const QImage page = SheetRender::grey(pdf, dpi);
        ASSERT_FALSE(page.isNull());
        // From here on this name hides the fixture's sheet(), so the command has to be run before
        // it.
        const Sheet sheet = measure(page);
        EXPECT_EQ(int(sheet.stamps.size()), paper.stamps);
        expectTrueSizeAndApart(sheet);
        // The grid is centred on the page.
        QRect grid;
        for (const QRect& box : sheet.stamps)
            grid |= box;
        // Blank columns left and right of the grid. With a page 4958 wide and a grid from 88 to
        // 4868, that is 88 against 4958 - 1 - 4868 = 89.
        EXPECT_NEAR(grid.left(), page.width() - 1 - grid.right(), 3);
        EXPECT_NEAR(grid.top(), page.height() - 1 - grid.bottom(), 3);
        // Crop marks around every stamp, all outside the stamps' boxes.
        EXPECT_GE(sheet.marks.size(), sheet.stamps.size());
        for (const QRect& mark : sheet.marks) {
            // Marks run across or down, so the shorter side is the line's thickness, whichever way
            // it lies.
            EXPECT_LT(std::min(mark.width(), mark.height()), 6) << "a thin line";
            for (const QRect& box : sheet.stamps)
                EXPECT_FALSE(
                    box.adjusted(-markClearance, -markClearance, markClearance, markClearance)
                        .intersects(mark));
        }
        // The stamp's picture is held once, at its own 580 × 330 pixels of 300 dpi.
        const QStringList held = pictures(pdf);
        // One line per placement but a single distinct line: all the stamps on the sheet draw the
        // same stored object.
        EXPECT_EQ(held.size(), paper.stamps);
        EXPECT_EQ(QSet<QString>(held.begin(), held.end()).size(), 1)
            << held.join('\n').toStdString();
        EXPECT_TRUE(held.front().startsWith("580 330 ")) << held.front().toStdString();
        EXPECT_TRUE(held.front().endsWith(" 300 300")) << held.front().toStdString();
    }
}

TEST_F(SheetEndToEndTest, WithoutMarksOnlyTheStampsArePrinted)
{
    const QString pdf = folder.filePath("plain.pdf");
    const Outcome outcome =
        sheet({"--paper", "a4", "--fill", "--no-marks", "-o", pdf, darkStamp("stamp.jpg")});
    ASSERT_EQ(outcome.code, 0) << outcome.errorLines.join('\n').toStdString();
    const Sheet sheet = measure(SheetRender::grey(pdf, dpi));
    EXPECT_EQ(sheet.stamps.size(), 36u);
    // Anything on the page narrower than a stamp would land here, not only crop marks.
    EXPECT_TRUE(sheet.marks.empty());
    expectTrueSizeAndApart(sheet);
}

TEST_F(SheetEndToEndTest, TheStampArrivesWithItsOwnPixelsInAFileNotMuchLargerThanIt)
{
    const QString stamp = realStamp("stamp.jpg");
    const QString pdf = folder.filePath("sheet.pdf");
    const Outcome outcome = sheet({"--paper", "a4", "--fill", "-o", pdf, stamp});
    ASSERT_EQ(outcome.code, 0) << outcome.errorLines.join('\n').toStdString();
    // 580 and 330 pixels at 300 dpi are 49.1 and 27.9 mm.
    EXPECT_EQ(outcome.out.trimmed(), "Wrote 36 stamps of 49.1 × 27.9 mm on A4 to " + pdf);
    // The stamp is placed 36 times, so a PDF that stored a copy for each placement would go far
    // past this limit.
    EXPECT_LT(QFileInfo(pdf).size(), 2 * QFileInfo(stamp).size() + 16 * 1024);

    // The stamp's own inked extent, found as a box on the page, places it there.
    const QImage saved = StampFileReader::read(stamp).convertToFormat(QImage::Format_RGB32);
    // The same level of 240 as in measure(), so that this box and the one found on the page
    // describe the same edge.
    QRect inked;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            if (qGray(saved.pixel(x, y)) < 240)
                inked |= QRect(x, y, 1, 1);
    const std::vector<QRect> stamps = measure(SheetRender::grey(pdf, dpi)).stamps;
    // Topmost, then leftmost. If the tops in a row differ by a pixel, another stamp of that row
    // may be picked, which does as well because all are the same stamp.
    const auto first = std::min_element(stamps.begin(), stamps.end(), [](QRect a, QRect b) {
        return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
    });
    // Stops before the iterator is dereferenced when no stamp was found.
    ASSERT_NE(first, stamps.end());
    EXPECT_NEAR(first->width(), inked.width() * stampPixels, 2);
    EXPECT_NEAR(first->height(), inked.height() * stampPixels, 2);
    // Rendered at the stamp's own 300 dpi, each stamp pixel is one dot of the page, unblended.
    const QPoint corner = first->topLeft() / stampPixels - inked.topLeft();
    const QSize size(stampWidth, stampHeight);
    // Cuts out the stamp with two spare pixels on each side, so the expected place is at (2, 2)
    // and offsets from 0 to 4 stay inside the cut.
    const QImage printed =
        SheetRender::colour(pdf, 300).copy(QRect(corner - QPoint(2, 2), size + QSize(4, 4)));
    // A page that failed to render gives a null image here, and reading its pixels would mean
    // nothing.
    ASSERT_EQ(printed.size(), size + QSize(4, 4));
    // The mean difference per colour channel, from 0 to 255, between the saved stamp and the print
    // read from this offset.
    const auto difference = [&](QPoint at) {
        double sum = 0;
        for (int y = 0; y < stampHeight; ++y)
            for (int x = 0; x < stampWidth; ++x) {
                const QRgb want = saved.pixel(x, y), dot = printed.pixel(at + QPoint(x, y));
                sum += std::abs(qRed(dot) - qRed(want)) + std::abs(qGreen(dot) - qGreen(want)) +
                       std::abs(qBlue(dot) - qBlue(want));
            }
        return sum / (3.0 * stampWidth * stampHeight);
    };
    // The stamp where its measured box puts it, give or take a pixel: its pixels as saved, but
    // for the PDF's own JPEG encoding.
    double best = 255;
    QPoint bestAt;
    // Tries all 25 offsets, because the measured corner was halved to whole pixels and may be off
    // by one.
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x <= 4; ++x)
            if (const double error = difference(QPoint(x, y)); error < best)
                best = error, bestAt = QPoint(x, y);
    EXPECT_LT(best, 2.0);
    // Allows one pixel off both ways, or two in one direction.
    EXPECT_LE((bestAt - QPoint(2, 2)).manhattanLength(), 2);
    // A pixel off would show.
    EXPECT_GT(difference(bestAt == QPoint(4, 2) ? QPoint(3, 2) : bestAt + QPoint(1, 0)), 4 * best);
}

TEST_F(SheetEndToEndTest, StampsAreTakenInTurnAndRunOnToMorePages)
{
    const QString a = darkStamp("a.jpg", 0), b = darkStamp("b.jpg", 50);
    const struct {
        // Without options each stamp given is placed once. A page of A4 holds 36, so 40 run on to
        // a second page.
        QStringList options;
        int pages;
        int placed;
    } cases[] = {
        {{}, 1, 2}, {{"--count", "5"}, 1, 5}, {{"--count", "40"}, 2, 40}, {{"--fill"}, 1, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString());
        const QString pdf = folder.filePath("turns.pdf");
        const Outcome outcome =
            sheet(QStringList{"--paper", "a4", "-o", pdf} + c.options + QStringList{a, b});
        ASSERT_EQ(outcome.code, 0) << outcome.errorLines.join('\n').toStdString();
        // The line break in the pattern ends the number, so 1 does not match 12.
        EXPECT_TRUE(
            SheetRender::run("pdfinfo", {pdf})
                .contains(QRegularExpression(QStringLiteral("Pages: +%1\\n").arg(c.pages))));
        const QStringList held = pictures(pdf);
        EXPECT_EQ(held.size(), c.placed);
        // Two pictures, each held once, in turn.
        EXPECT_EQ(QSet<QString>(held.begin(), held.end()).size(), 2);
        // Even places must equal the first and odd ones the second. The 37th, first on page two,
        // is compared with the first, so the turn has to carry on across the page break.
        for (qsizetype i = 0; i < held.size(); ++i)
            EXPECT_EQ(held[i], held[i % 2]) << i;
    }
}

TEST_F(SheetEndToEndTest, UsageErrorsExitWithTwoAndOneLine)
{
    const QString stamp = darkStamp("stamp.jpg");
    // In order: nothing at all, no output, no stamp, an unknown paper, two options that exclude
    // each other, and an unknown option.
    for (const QStringList& arguments :
         {QStringList{}, QStringList{stamp}, QStringList{"-o", "x.pdf"},
          QStringList{"--paper", "b5", "-o", "x.pdf", stamp},
          QStringList{"--count", "2", "--fill", "-o", "x.pdf", stamp},
          QStringList{"--bogus", "-o", "x.pdf", stamp}}) {
        const Outcome outcome = sheet(arguments);
        EXPECT_EQ(outcome.code, 2) << arguments.join(' ').toStdString();
        ASSERT_EQ(outcome.errorLines.size(), 1) << outcome.errorLines.join('\n').toStdString();
        EXPECT_TRUE(outcome.errorLines.front().startsWith("quoralis sheet: "));
    }
    // The relative x.pdf would have landed in this folder, so the errors are found before any
    // output is created.
    EXPECT_EQ(files(), QStringList{"stamp.jpg"});
    const Outcome help = sheet({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains("--printer NAME")) << help.out.toStdString();
}

TEST_F(SheetEndToEndTest, AStampThatCannotBeReadIsNamedAndNothingIsWritten)
{
    const QString good = darkStamp("good.jpg");
    // Readable, but not 580 × 330. The pixels are never set, as only the size matters.
    QImage(600, 400, QImage::Format_RGB32).save(folder.filePath("large.jpg"), "JPEG");
    // The right size under a JPEG name, but with PNG data inside.
    QImage(580, 330, QImage::Format_RGB32).save(folder.filePath("picture.jpg"), "PNG");
    // Starts like a JPEG, so looking at the first bytes alone would not reject it.
    writeFile(folder.filePath("broken.jpg"), "\xff\xd8\xff\xe0 not a picture");
    // An earlier sheet at the output path, which has to survive each failed run unchanged.
    writeFile(folder.filePath("sheet.pdf"), "the sheet printed before");
    for (const char* bad : {"missing.jpg", "large.jpg", "picture.jpg", "broken.jpg"}) {
        const QString path = folder.filePath(bad);
        // The good stamp comes first, so the failure comes only after one stamp that can be read.
        const Outcome outcome = sheet({"-o", folder.filePath("sheet.pdf"), good, path});
        EXPECT_EQ(outcome.code, 1) << bad;
        ASSERT_FALSE(outcome.errorLines.isEmpty()) << bad;
        EXPECT_TRUE(outcome.errorLines.last().startsWith("quoralis sheet: ")) << bad;
        EXPECT_TRUE(outcome.errorLines.last().contains(path))
            << outcome.errorLines.last().toStdString();
        EXPECT_EQ(readFile(folder.filePath("sheet.pdf")), "the sheet printed before") << bad;
    }
    EXPECT_EQ(files(),
              QStringList({"broken.jpg", "good.jpg", "large.jpg", "picture.jpg", "sheet.pdf"}));
}

TEST_F(SheetEndToEndTest, AFolderThatCannotBeWrittenIsReportedAndLeftEmpty)
{
    if (geteuid() != 0 && access(folder.path().toLocal8Bit().constData(), W_OK) != 0)
        GTEST_SKIP() << "the test folder itself cannot be written";
    const QString stamp = darkStamp("stamp.jpg");
    // QTemporaryDir opens its folder to the owner only; the unprivileged user must be able to
    // enter it and read the stamp, or the run would fail for the wrong reason.
    QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
    QFile::setPermissions(stamp, QFileDevice::Permissions(0x6666));
    const QString locked = folder.filePath("locked");
    QDir(folder.path()).mkdir("locked");
    // Others may enter and list the folder but nobody has write permission, so creating the file
    // is what fails.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Root writes anywhere; the command then runs as an unprivileged user.
    const Outcome outcome =
        sheet({"--fill", "-o", locked + "/sheet.pdf", stamp}, {}, geteuid() == 0);
    EXPECT_EQ(outcome.code, 1);
    ASSERT_FALSE(outcome.errorLines.isEmpty());
    EXPECT_EQ(outcome.errorLines.last(),
              "quoralis sheet: Cannot create file " + locked + "/sheet.pdf");
    // Hidden entries are included, so a temporary file left behind would fail the test.
    EXPECT_TRUE(
        QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // Gives back write permission so that the temporary folder can be cleared even if something
    // did land in here.
    QFile::setPermissions(locked, QFileDevice::Permissions(0x7777));
}

TEST_F(SheetEndToEndTest, ThePaperIsTheLocalesWhenNoneIsNamed)
{
    const QString pdf = folder.filePath("sheet.pdf");
    QProcessEnvironment c;
    // LC_ALL outranks LANG and the other LC_ variables, so the machine's own locale has no say.
    c.insert("LC_ALL", "C");
    ASSERT_EQ(sheet({"-o", pdf, darkStamp("stamp.jpg")}, c).code, 0);
    EXPECT_EQ(pdfPageSize(pdf), "595 x 842 pts");
}

TEST_F(SheetEndToEndTest, ASheetGoesToACupsPrinter)
{
    CupsSession cups;
    if (!cups.problem().isEmpty())
        GTEST_SKIP() << "no CUPS printer to print on: " << cups.problem().toStdString();
    // This call also writes the stamp.jpg that the later runs name by path.
    const Outcome missing =
        sheet({"--printer", "NoSuchPrinter", darkStamp("stamp.jpg")}, cups.environment());
    EXPECT_EQ(missing.code, 1);
    ASSERT_FALSE(missing.errorLines.isEmpty());
    EXPECT_EQ(missing.errorLines.last(), "quoralis sheet: there is no printer named NoSuchPrinter");

    // Without --paper the sheet is on the paper the printer is set up for; --paper overrides it.
    ASSERT_TRUE(cups.setDefaultPaper("Letter"));
    const Outcome onItsPaper = sheet(
        {"--printer", CupsSession::printer, folder.filePath("stamp.jpg")}, cups.environment());
    ASSERT_EQ(onItsPaper.code, 0) << onItsPaper.errorLines.join('\n').toStdString();
    const QStringList letter = cups.waitForPrinted();
    ASSERT_EQ(letter.size(), 1);
    EXPECT_EQ(pdfPageSize(letter.front()), "612 x 792 pts");
    // Taken away so that it cannot be counted with the next print, where exactly one file is
    // expected.
    QFile::remove(letter.front());

    const Outcome outcome = sheet({"--paper", "a4", "--fill", "--printer", CupsSession::printer,
                                   folder.filePath("stamp.jpg")},
                                  cups.environment());
    ASSERT_EQ(outcome.code, 0) << outcome.errorLines.join('\n').toStdString();
    const QStringList printed = cups.waitForPrinted();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(pdfPageSize(printed.front()), "595 x 842 pts");
    const Sheet sheet = measure(SheetRender::grey(printed.front(), dpi));
    // The PDF printer reaches every edge, so the sheet is as full as a PDF file's.
    EXPECT_EQ(sheet.stamps.size(), 36u);
    expectTrueSizeAndApart(sheet);
    EXPECT_FALSE(sheet.marks.empty());
}

} // namespace
} // namespace quoralis::test
