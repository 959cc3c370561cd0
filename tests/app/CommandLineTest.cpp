/*
 * Runs CommandLine::parse on argument lists and compares the action, photo and problem it gives
 * back. A table covers plain starts, help, version, refusals and Qt's own options; a second test
 * follows one command and checks that the words after its name are handed on in order.
 */
#include "app/CommandLine.h"

#include "app/Subcommand.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

TEST(CommandLine, WhatEachStartAsks)
{
    const struct {
        QStringList arguments;
        CommandLine::Action action;
        // Empty except where a Run names a file.
        QString photo;
    } cases[] = {
        {{}, CommandLine::Run, {}},
        {{"photo.heic"}, CommandLine::Run, "photo.heic"},
        {{"--help"}, CommandLine::ShowHelp, {}},
        {{"photo.jpg", "-h"}, CommandLine::ShowHelp, {}},
        {{"--bogus", "--help"}, CommandLine::ShowHelp, {}},
        {{"--version"}, CommandLine::ShowVersion, {}},
        {{"--version", "extra"}, CommandLine::Refuse, {}},
        {{"photo.jpg", "--version"}, CommandLine::Refuse, {}},
        {{"--", "-dash.png"}, CommandLine::Run, "-dash.png"},
        {{"--", "--help"}, CommandLine::Run, "--help"},
        {{"--", "make"}, CommandLine::Run, "make"},
        {{"-"}, CommandLine::Run, "-"},
        // Qt's own options are left for Qt, with their values.
        {{"-platform", "xcb", "photo.jpg"}, CommandLine::Run, "photo.jpg"},
        {{"--style=fusion", "-reverse", "photo.jpg"}, CommandLine::Run, "photo.jpg"},
        {{"photo.jpg", "-platform"}, CommandLine::Refuse, {}},
        {{"-reverse=yes"}, CommandLine::Refuse, {}},
        {{"--bogus", "photo.jpg"}, CommandLine::Refuse, {}},
        {{"one.jpg", "two.jpg"}, CommandLine::Refuse, {}},
        {{"make", "--bogus"}, CommandLine::RunCommand, {}},
    };
    for (const auto& c : cases) {
        // parse expects the program's name as the first argument, so it is put in front of each
        // row.
        const CommandLine line = CommandLine::parse(QStringList{"quoralis"} + c.arguments);
        EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.photo, c.photo) << c.arguments.join(' ').toStdString();
        // A problem text goes with Refuse and with nothing else: --bogus before photo.jpg must be
        // explained, --bogus before --help must not.
        EXPECT_EQ(line.problem.isEmpty(), c.action != CommandLine::Refuse);
    }
}

TEST(CommandLine, ACommandTakesWhatFollowsItsName)
{
    const CommandLine line =
        CommandLine::parse({"quoralis", "make", "--caption", "--help", "a.jpg"});
    ASSERT_EQ(line.action, CommandLine::RunCommand);
    EXPECT_EQ(line.command, findSubcommand("make"));
    // Here --help follows the command's name, so it belongs to the command and must not turn the
    // action into ShowHelp.
    EXPECT_EQ(line.commandArguments, QStringList({"--caption", "--help", "a.jpg"}));
    EXPECT_TRUE(CommandLine::usage("quoralis").contains("quoralis make [OPTION]... PHOTO..."));
}

} // namespace
} // namespace quoralis::test
