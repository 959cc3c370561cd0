/*
 * Runs MakeOptions::parse over one table of command lines and checks each result. A row gives the
 * arguments and either a predicate the parsed options must meet or a piece of the message a
 * mistake must produce. The loop at the end parses a row once and takes one of two paths,
 * depending on whether the row names a problem. Nothing is shared between rows, so a new option or
 * mistake needs just a new row.
 */
#include "app/MakeOptions.h"

#include "caption/PaletteColors.h"

#include <gtest/gtest.h>

#include <functional>

namespace quoralis::test {
namespace {

// Each option's effect, and each mistake with a word of its message.
TEST(MakeOptions, EachOptionAndItsMistakes)
{
    using O = const MakeOptions&;
    // Ranges are pinned from both sides: sizes 5 and 50 are accepted, 4 and 51 refused. "#FF8000"
    // must give 255, 128, 0, while "#-12345" has the same seven characters and must still be
    // refused, so checking the length is not enough.
    const struct {
        QStringList arguments;
        std::function<bool(O)> holds;
        const char* problem; // a word of the problem, or nullptr
    } cases[] = {
        {{"a.jpg"},
         [](O o) {
             // With a photo alone, the other options checked here keep their defaults. A jobs
             // value of 0 can only mean that none was given, because "--jobs 0" is itself refused
             // further down.
             return o.kind == StampKind::WhiteBorder && o.caption.isEmpty() && o.font.isEmpty() &&
                    o.size == 16 && o.colour == clBlack && !o.at && o.output.isEmpty() &&
                    !o.overwrite && o.jobs == 0 && !o.quiet && o.photos == QStringList{"a.jpg"};
         },
         nullptr},
        {{"--kind", "bleed", "a.jpg"}, [](O o) { return o.kind == StampKind::Bleed; }, nullptr},
        {{"--kind=border", "a.jpg"}, [](O o) { return o.kind == StampKind::WhiteBorder; }, nullptr},
        {{"--kind", "round", "a.jpg"}, nullptr, "--kind"},
        {{"--caption", "-x-", "a.jpg"}, [](O o) { return o.caption == "-x-"; }, nullptr},
        {{"--caption=", "a.jpg"}, [](O o) { return o.caption.isEmpty(); }, nullptr},
        {{"--font=Liberation Serif", "a.jpg"},
         [](O o) { return o.font == "Liberation Serif"; },
         nullptr},
        {{"--size", "5", "a.jpg"}, [](O o) { return o.size == 5; }, nullptr},
        {{"--size=50", "a.jpg"}, [](O o) { return o.size == 50; }, nullptr},
        {{"--size", "4", "a.jpg"}, nullptr, "--size"},
        {{"--size", "51", "a.jpg"}, nullptr, "--size"},
        {{"--size", "ten", "a.jpg"}, nullptr, "--size"},
        {{"--colour", "Royal blue", "a.jpg"},
         [](O o) { return o.colour == PaletteColors()[21]; },
         nullptr},
        {{"--color", "light-grey", "a.jpg"},
         [](O o) { return o.colour == PaletteColors()[7]; },
         nullptr},
        {{"--colour", "#FF8000", "a.jpg"},
         [](O o) { return o.colour == makeColor(255, 128, 0); },
         nullptr},
        {{"--colour", "#12345", "a.jpg"}, nullptr, "#RRGGBB"},
        {{"--colour", "#-12345", "a.jpg"}, nullptr, "#RRGGBB"},
        {{"--colour", "custom colour", "a.jpg"}, nullptr, "royal blue"},
        {{"--at", "232,158", "a.jpg"}, [](O o) { return o.at == QPoint(232, 158); }, nullptr},
        {{"--at", "-4,10", "a.jpg"}, [](O o) { return o.at == QPoint(-4, 10); }, nullptr},
        {{"--at", "231,158", "a.jpg"}, nullptr, "even"},
        {{"--at", "10", "a.jpg"}, nullptr, "X,Y"},
        {{"-o", "out", "a.jpg"}, [](O o) { return o.output == "out"; }, nullptr},
        {{"-oout", "a.jpg"}, [](O o) { return o.output == "out"; }, nullptr},
        {{"--output=out/", "a.jpg"}, [](O o) { return o.output == "out/"; }, nullptr},
        {{"--overwrite", "a.jpg"}, [](O o) { return o.overwrite; }, nullptr},
        {{"--overwrite=yes", "a.jpg"}, nullptr, "no value"},
        {{"-j", "2", "a.jpg"}, [](O o) { return o.jobs == 2; }, nullptr},
        {{"-j3", "a.jpg"}, [](O o) { return o.jobs == 3; }, nullptr},
        {{"--jobs", "0", "a.jpg"}, nullptr, "--jobs"},
        {{"-q", "a.jpg"}, [](O o) { return o.quiet; }, nullptr},
        {{"--help"}, [](O o) { return o.help; }, nullptr},
        {{}, nullptr, "no photo"},
        {{"--bogus", "a.jpg"}, nullptr, "unknown option --bogus"},
        {{"a.jpg", "--caption"}, nullptr, "needs a value"},
        {{"a.jpg", "b.jpg", "--kind", "bleed"},
         [](O o) { return o.kind == StampKind::Bleed && o.photos.size() == 2; },
         nullptr},
        {{"--", "--caption", "-"},
         [](O o) {
             // After "--" even the name of a real option, and a lone "-", count as photos.
             return o.photos == QStringList({"--caption", "-"});
         },
         nullptr},
    };
    for (const auto& c : cases) {
        const MakeOptions options = MakeOptions::parse(c.arguments);
        const std::string name = c.arguments.join(' ').toStdString();
        // Rows with a problem leave holds as an empty std::function, and calling that would throw,
        // so the problem decides first. An empty message fails here too, since it cannot contain
        // the expected word.
        if (c.problem) {
            EXPECT_TRUE(options.problem.contains(c.problem))
                << name << ": " << options.problem.toStdString();
        } else {
            // Compared before the predicate runs, so that a command line refused by mistake shows
            // its message in the failure and not just a false condition.
            EXPECT_EQ(options.problem, QString()) << name;
            EXPECT_TRUE(c.holds(options)) << name;
        }
    }
}

} // namespace
} // namespace quoralis::test
