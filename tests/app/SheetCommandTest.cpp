/*
 * Checks how SheetCommand::parse turns arguments into an action with its settings, or into a
 * refusal with a message. The first test reads accepted command lines field by field, and the
 * second runs a table of mistakes. Messages are compared whole, so a change of wording in the
 * parser has to be made here as well.
 */
#include "app/SheetCommand.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

TEST(SheetCommand, ReadsWhatTheSheetIsToHold)
{
    const SheetCommand plain = SheetCommand::parse({"-o", "sheet.pdf", "a.jpg", "b.jpg"});
    ASSERT_EQ(plain.action, SheetCommand::Run) << plain.problem.toStdString();
    EXPECT_EQ(plain.output, "sheet.pdf");
    EXPECT_EQ(plain.stamps, QStringList({"a.jpg", "b.jpg"}));
    EXPECT_EQ(plain.paper, QString());
    // 0 means that no count was given; it cannot be asked for, since "--count 0" is refused.
    EXPECT_EQ(plain.count, 0);
    EXPECT_FALSE(plain.fill);
    EXPECT_TRUE(plain.cropMarks);

    const SheetCommand full = SheetCommand::parse(
        {"--paper=Letter", "--fill", "--no-marks", "--printer", "Office", "--", "-dash.jpg"});
    ASSERT_EQ(full.action, SheetCommand::Run) << full.problem.toStdString();
    // The paper's name is kept in lower case, however it was typed.
    EXPECT_EQ(full.paper, "letter");
    EXPECT_TRUE(full.fill);
    EXPECT_FALSE(full.cropMarks);
    EXPECT_EQ(full.printer, "Office");
    EXPECT_EQ(full.output, QString());
    // After "--" a leading dash no longer makes an option.
    EXPECT_EQ(full.stamps, QStringList{"-dash.jpg"});

    const SheetCommand counted = SheetCommand::parse({"--count", "8", "--output=x.pdf", "a.jpg"});
    ASSERT_EQ(counted.action, SheetCommand::Run) << counted.problem.toStdString();
    EXPECT_EQ(counted.count, 8);
    EXPECT_EQ(counted.output, "x.pdf");

    // Help is shown even though these arguments name no place for the sheet, which would otherwise
    // be refused.
    EXPECT_EQ(SheetCommand::parse({"a.jpg", "--help"}).action, SheetCommand::ShowHelp);
    EXPECT_EQ(SheetCommand::parse({"-h"}).action, SheetCommand::ShowHelp);
}

TEST(SheetCommand, RefusesAMistakeWithALineThatNamesIt)
{
    // The order of the checks shows here: with no arguments at all, the missing stamp files are
    // reported and not the missing destination. The count is tried just outside its range, at 0
    // and 10000, and must also be no smaller than the number of files given.
    const struct {
        QStringList arguments;
        const char* problem;
    } cases[] = {
        {{}, "no stamp files are given"},
        {{"a.jpg"}, "say where the sheet goes: -o SHEET.pdf or --printer NAME"},
        {{"-o", "s.pdf", "--printer", "P", "a.jpg"},
         "give either -o SHEET.pdf or --printer NAME, not both"},
        {{"-o", "s.pdf", "-o", "t.pdf", "a.jpg"}, "--output is given more than once"},
        {{"-o", "", "a.jpg"}, "-o needs the name of the PDF file to write"},
        {{"-o", "s.pdf", "--paper", "b5", "a.jpg"},
         "unknown paper \"b5\": choose a4, letter, a5 or legal"},
        {{"-o", "s.pdf", "--count", "0", "a.jpg"},
         "--count takes a number from 1 to 9999, not \"0\""},
        {{"-o", "s.pdf", "--count", "ten", "a.jpg"},
         "--count takes a number from 1 to 9999, not \"ten\""},
        {{"-o", "s.pdf", "--count", "10000", "a.jpg"},
         "--count takes a number from 1 to 9999, not \"10000\""},
        {{"-o", "s.pdf", "--count", "4", "--fill", "a.jpg"},
         "--count and --fill cannot be used together"},
        {{"-o", "s.pdf", "--count", "1", "a.jpg", "b.jpg"},
         "--count 1 is fewer than the 2 stamp files given"},
        {{"-o", "s.pdf", "--bogus", "a.jpg"}, "Unknown option 'bogus'."},
        {{"a.jpg", "-o"}, "Missing value after '-o'."},
    };
    for (const auto& c : cases) {
        const SheetCommand command = SheetCommand::parse(c.arguments);
        EXPECT_EQ(command.action, SheetCommand::Refuse) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(command.problem, QString::fromUtf8(c.problem));
        // A message has to stay on one line, including those about unknown options and missing
        // values.
        EXPECT_FALSE(command.problem.contains('\n'));
    }
}

} // namespace
} // namespace quoralis::test
