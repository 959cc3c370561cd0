#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

TEST(CommandLine, WhatEachStartAsks)
{
    const struct {
        QStringList arguments;
        CommandLine::Action action;
        QString photo;
    } cases[] = {
        {{}, CommandLine::Run, {}},
        {{"photo.heic"}, CommandLine::Run, "photo.heic"},
        {{"--help"}, CommandLine::ShowHelp, {}},
        {{"photo.jpg", "-h"}, CommandLine::ShowHelp, {}},
        {{"--version", "photo.jpg"}, CommandLine::ShowVersion, {}},
        {{"--", "-dash.png"}, CommandLine::Run, "-dash.png"},
        {{"--", "--help"}, CommandLine::Run, "--help"},
        {{"-"}, CommandLine::Run, "-"},
        {{"--bogus", "photo.jpg"}, CommandLine::Refuse, {}},
        {{"one.jpg", "two.jpg"}, CommandLine::Refuse, {}},
    };
    for (const auto& c : cases) {
        const CommandLine line = CommandLine::parse(QStringList{"quoralis"} + c.arguments);
        EXPECT_EQ(line.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.photo, c.photo) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.problem.isEmpty(), c.action != CommandLine::Refuse);
    }
}

} // namespace
} // namespace quoralis::test
