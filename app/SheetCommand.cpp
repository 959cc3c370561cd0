/*
 * Reads the arguments of the sheet command, then lays the stamps out and writes them to a PDF or
 * sends them to a printer. execute() is the way in: it parses before any application exists,
 * answers help and mistakes itself, and otherwise starts the application and calls run(). parse()
 * settles all that can be judged from the arguments alone, and run() relies on that: a known
 * paper, a count in range and exactly one destination. Failures that need files or printers to be
 * found out are left to run().
 */
#include "app/SheetCommand.h"

#include "convert/WritableTarget.h"
#include "export/SheetPdf.h"
#include "export/StampFileReader.h"
#include "export/StampSheet.h"
#include "platform/HeadlessApplication.h"
#include "platform/LocalePaper.h"
#include "platform/PrinterPaper.h"
#include "raster/AppError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstdio>
#include <map>

namespace quoralis {

namespace {

// The keys are in lower case because parse() lowers what was typed before looking it up. A paper
// added here must also be named in the usage text and in the message for an unknown paper.
const std::map<QString, QPageSize::PageSizeId> papers{{QStringLiteral("a4"), QPageSize::A4},
                                                      {QStringLiteral("letter"), QPageSize::Letter},
                                                      {QStringLiteral("a5"), QPageSize::A5},
                                                      {QStringLiteral("legal"), QPageSize::Legal}};

SheetCommand refuse(const QString& problem)
{
    SheetCommand command;
    command.action = SheetCommand::Refuse;
    command.problem = problem;
    return command;
}

void complain(const QString& message)
{
    std::fprintf(stderr, "quoralis sheet: %s\n", qPrintable(message));
}

} // namespace

// Returns at the first problem, so the order of the checks decides which message is shown. It uses
// the parser's parse(), which reports errors to the caller and needs no running application, where
// process() would print and exit by itself.
SheetCommand SheetCommand::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // The options carry no descriptions, as the help shown is the text of usage() and not one the
    // parser builds.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption paper(QStringLiteral("paper"), QString(), QStringLiteral("PAPER"));
    const QCommandLineOption count(QStringLiteral("count"), QString(), QStringLiteral("N"));
    const QCommandLineOption fill(QStringLiteral("fill"));
    const QCommandLineOption noMarks(QStringLiteral("no-marks"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("SHEET.pdf"));
    const QCommandLineOption printer(QStringLiteral("printer"), QString(), QStringLiteral("NAME"));
    parser.addOptions({help, paper, count, fill, noMarks, output, printer});
    // The parser takes the first entry for the program's name and skips it, so one is put in
    // front; without it the first real argument would be lost.
    if (!parser.parse(QStringList{QStringLiteral("quoralis sheet")} + arguments))
        return refuse(parser.errorText());
    // Comes before the other checks, so that --help works with no stamps or destination given. An
    // unknown option is still refused first.
    if (parser.isSet(help)) {
        SheetCommand command;
        command.action = ShowHelp;
        return command;
    }
    // Flags may be repeated without harm, but two values would leave one silently unused. The last
    // name is the long one, so a repeated -o is reported as --output.
    for (const QCommandLineOption& once : {paper, count, output, printer})
        if (parser.values(once).size() > 1)
            return refuse(tr("--%1 is given more than once").arg(once.names().last()));

    SheetCommand command;
    command.stamps = parser.positionalArguments();
    command.output = parser.value(output);
    command.printer = parser.value(printer);
    command.fill = parser.isSet(fill);
    command.cropMarks = !parser.isSet(noMarks);
    if (parser.isSet(paper)) {
        command.paper = parser.value(paper).toLower();
        // The lowered name is looked up, while the message quotes the paper as the user typed it.
        if (!papers.contains(command.paper))
            return refuse(tr("unknown paper \"%1\": choose a4, letter, a5 or legal")
                              .arg(parser.value(paper)));
    }
    if (parser.isSet(count)) {
        bool number = false;
        command.count = parser.value(count).toInt(&number);
        // Since 0 and below are refused, run() can read a count above 0 as one that was asked for.
        if (!number || command.count < 1 || command.count > maxCount)
            return refuse(tr("--count takes a number from 1 to %1, not \"%2\"")
                              .arg(maxCount)
                              .arg(parser.value(count)));
        if (command.fill)
            return refuse(tr("--count and --fill cannot be used together"));
    }
    if (command.stamps.isEmpty())
        return refuse(tr("no stamp files are given"));
    // Fewer places than files would leave some files out: --count 2 with three files is refused,
    // while --count 8 with three takes the files in turn.
    if (command.count > 0 && command.count < command.stamps.size())
        return refuse(tr("--count %1 is fewer than the %2 stamp files given")
                          .arg(command.count)
                          .arg(command.stamps.size()));
    // The two flags are equal when both or neither were given, and the value of one tells which of
    // the two messages applies.
    if (parser.isSet(output) == parser.isSet(printer))
        return refuse(parser.isSet(output)
                          ? tr("give either -o SHEET.pdf or --printer NAME, not both")
                          : tr("say where the sheet goes: -o SHEET.pdf or --printer NAME"));
    // Exactly one destination is set by now, so only that one is tested. An empty printer name has
    // to be stopped here, because run() takes an empty name to mean a PDF.
    if (parser.isSet(output) ? command.output.isEmpty() : command.printer.isEmpty())
        return refuse(parser.isSet(output) ? tr("-o needs the name of the PDF file to write")
                                           : tr("--printer needs the name of a printer"));
    return command;
}

// The measures are fixed text, not computed, so a change to the layout must be carried over by
// hand. The 4 x 9 for A4 follows from them: 210 x 297 mm less the margins leaves 203 x 290; four
// stamps and three gaps take 4 x 49.1 + 3 x 2 = 202.4 mm across, nine stamps and eight gaps 9 x
// 27.9 + 8 x 2 = 267.1 mm down, and a tenth row would need 297.
QString SheetCommand::usage()
{
    return tr("Usage: quoralis sheet [OPTION...] -o SHEET.pdf STAMP.jpg...\n"
              "       quoralis sheet [OPTION...] --printer NAME STAMP.jpg...\n"
              "Lays stamps out on sheets of paper to print and cut out, each at its true size\n"
              "(580 x 330 pixels at 300 dpi: 49.1 x 27.9 mm), 2 mm apart, as many as fit\n"
              "inside the printable area, the grid centred on the paper. Each STAMP is a\n"
              "580 x 330 JPEG picture, such as the stamps Quoralis saves; they are placed in\n"
              "the order given, each once unless --count or --fill asks for more.\n"
              "\n"
              "  -o, --output SHEET.pdf  write the sheet as a PDF file (replaced whole)\n"
              "      --printer NAME      send the sheet to a printer instead (lpstat -p lists\n"
              "                          them)\n"
              "      --paper PAPER       a4, letter, a5 or legal; by default the printer's\n"
              "                          paper, or for a PDF the locale's (A4, or Letter)\n"
              "      --count N           place N stamps, taking the files in turn\n"
              "      --fill              fill whole pages, taking the files in turn\n"
              "      --no-marks          leave out the crop marks around each stamp\n"
              "  -h, --help              show this help and exit\n"
              "\n"
              "A PDF page leaves a margin of 10 points (3.5 mm): on A4, 4 x 9 stamps fit.\n"
              "\n"
              "Examples:\n"
              "  quoralis sheet --fill -o sheet.pdf lake.jpg\n"
              "  quoralis sheet --paper letter --no-marks -o two.pdf lake.jpg hills.jpg\n"
              "  quoralis sheet --count 8 --printer Office_Laser lake.jpg hills.jpg\n"
              "\n"
              "Exit status: 0 when the sheet is written or sent, 1 when a stamp cannot be\n"
              "read or the sheet cannot be written or printed, 2 for a usage error.\n");
}

// Gives the exit status, 0 or 1; a usage error never gets this far. The stamps are all read before
// a destination is touched, so one that cannot be read means no file is written and nothing is
// printed.
int SheetCommand::run() const
{
    std::vector<QImage> pictures;
    try {
        for (const QString& stamp : stamps)
            pictures.push_back(StampFileReader::read(stamp));
        const StampSheet sheet(pictures, cropMarks);
        // The number of stamps depends on the page when pages are to be filled, so it is worked
        // out once the page is known. Without --fill or --count each file is placed once.
        const auto placed = [&](const QPageLayout& page) {
            const int perPage = SheetLayout(page).perPage();
            return fill        ? StampSheet::filledCount(int(pictures.size()), perPage)
                   : count > 0 ? count
                               : int(pictures.size());
        };
        const auto describe = [&](const QPageLayout& page, int placedCount) {
            return StampSheet::describe(
                placedCount, StampSheet::pageCount(placedCount, SheetLayout(page).perPage()),
                page.pageSize().name());
        };

        if (printer.isEmpty()) {
            // The lookup cannot miss, since parse() let through only names in the table. No
            // handler below would catch the exception of a missing key.
            const QPageLayout page =
                SheetPdf::pageLayout(paper.isEmpty() ? localePaper() : QPageSize(papers.at(paper)));
            const int placedCount = placed(page);
            SheetPdf::write(sheet, placedCount, page, output);
            std::printf("%s\n",
                        qPrintable(tr("Wrote %1 to %2").arg(describe(page, placedCount), output)));
            return 0;
        }

        // The name must match one of the system's printers exactly, case included.
        if (!QPrinterInfo::availablePrinterNames().contains(printer)) {
            complain(tr("there is no printer named %1").arg(printer));
            return 1;
        }
        QPrinter device(QPrinterInfo::printerInfo(printer), QPrinter::HighResolution);
        // The paper is set before the page layout is read below: the layout decides how many
        // stamps fit on a page, and so how many are placed with --fill.
        if (paper.isEmpty())
            usePrinterPaper(device);
        else
            device.setPageSize(QPageSize(papers.at(paper)));
        //: The name of the print job, as the printer's queue lists it.
        device.setDocName(tr("Quoralis stamps"));
        const int placedCount = placed(device.pageLayout());
        sheet.paint(device, placedCount);
        // A printing failure shows in the printer's state, so it is asked for before success is
        // reported.
        if (device.printerState() == QPrinter::Error) {
            complain(tr("the printer %1 did not take the sheet").arg(printer));
            return 1;
        }
        std::printf("%s\n",
                    qPrintable(tr("Sent %1 to the printer %2")
                                   .arg(describe(device.pageLayout(), placedCount), printer)));
        return 0;
    } catch (const AppError& error) {
        complain(error.message());
    } catch (const std::bad_alloc&) {
        // Pictures and pages can take much memory; running out is told like any other failure and
        // ends with status 1.
        complain(AppError::outOfMemory().message());
    }
    return 1;
}

int SheetCommand::execute(const QStringList& arguments)
{
    SheetCommand command = parse(arguments);
    if (command.action != Run) {
        // Told in the user's language: read again once an application of text alone speaks it.
        const HeadlessApplication text(HeadlessApplication::Text);
        // The arguments are the same, so the outcome is too; only the language of the messages may
        // differ.
        command = parse(arguments);
        if (command.action == ShowHelp) {
            // Help that was asked for goes to standard output with status 0, while a mistake goes
            // to standard error with status 2.
            std::fputs(qPrintable(usage()), stdout);
            return 0;
        }
        complain(tr("%1 (see quoralis sheet --help)").arg(command.problem));
        return 2;
    }
    ignoreFileSizeSignal();
    // Must live until run() returns, as the printing classes need an application; the status is
    // worked out before it is destroyed.
    const HeadlessApplication application;
    return command.run();
}

} // namespace quoralis
