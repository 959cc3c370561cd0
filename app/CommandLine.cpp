/*
 * Decides from the raw arguments what the program is to do. parse() looks first for a command's
 * name, then for help and version, and only then walks the arguments for a photo, stepping over
 * Qt's options and their values. The first mistake in that walk ends it with a Refuse that carries
 * the problem. usage() builds its command lists from the same subcommands() table, so a command
 * added there appears in the help.
 */
#include "app/CommandLine.h"

#include "app/Subcommand.h"

namespace quoralis {

namespace {

// The options Qt takes for itself when the window starts, with whether each takes a value. Qt
// reads them with one dash or two.
struct QtOption {
    // Without its dashes, which qtOption() strips before comparing.
    const char* name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"testability", false},
};

// The Qt option an argument names, or nullptr. "-style=fusion" names one with its value joined.
const QtOption* qtOption(const QString& argument, bool* valueJoined)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    *valueJoined = false;
    // The "=" must have a name before it: "-=x" keeps "=x" as its name and matches no option.
    if (const qsizetype equals = name.indexOf(QLatin1Char('=')); equals > 0) {
        name.truncate(equals);
        *valueJoined = true;
    }
    // A value joined to an option that takes none, such as "-reverse=1", counts as unknown.
    for (const QtOption& option : qtOptions)
        if (name == QLatin1String(option.name))
            return *valueJoined && !option.takesValue ? nullptr : &option;
    return nullptr;
}

bool isOption(const QString& argument)
{
    // A lone "-" is not an option, so parse() takes it as the photo.
    return argument.startsWith(QLatin1Char('-')) && argument.size() > 1;
}

CommandLine withAction(CommandLine::Action action)
{
    // Starts from a fresh CommandLine, so nothing read earlier, such as a photo, goes along with
    // the action.
    CommandLine line;
    line.action = action;
    return line;
}

CommandLine refuse(const QString& problem)
{
    CommandLine line = withAction(CommandLine::Refuse);
    line.problem = problem;
    return line;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    if (arguments.size() > 1) {
        // A command counts only as the first argument. What follows its name is handed on unread,
        // so "make --help" reaches the command's own help and not the general one.
        if (const Subcommand* command = findSubcommand(arguments[1])) {
            line.action = RunCommand;
            line.command = command;
            line.commandArguments = arguments.mid(2);
            return line;
        }
    }
    // Help is given whatever else was asked; the version only when asked alone.
    const qsizetype optionsEnd = arguments.contains(QLatin1String("--"))
                                     ? arguments.indexOf(QLatin1String("--"))
                                     : arguments.size();
    // Only what stands before "--" is searched. For "quoralis a.jpg -- --help" the end is index 2,
    // so just "a.jpg" is looked at and "--help" remains a file name.
    const QStringList options = arguments.mid(1, optionsEnd - 1);
    if (options.contains(QLatin1String("--help")) || options.contains(QLatin1String("-h")))
        return withAction(ShowHelp);
    if (options.contains(QLatin1String("--version"))) {
        return arguments.size() == 2 ? withAction(ShowVersion)
                                     : refuse(tr("--version takes no other argument"));
    }

    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Only the first "--" is a separator; a second one is taken as a photo's name.
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && isOption(argument)) {
            bool valueJoined = false;
            const QtOption* option = qtOption(argument, &valueJoined);
            if (!option)
                return refuse(tr("unknown option %1").arg(argument));
            // The order of the tests matters: i moves on only when the value is a separate
            // argument. For "-style fusion a.jpg" it steps from 1 to 2, and the loop then goes on
            // to the photo at 3. When the option comes last, the step reaches the end and the
            // value is missing.
            if (option->takesValue && !valueJoined && ++i == arguments.size())
                return refuse(tr("option %1 needs a value").arg(argument));
            continue;
        }
        if (!line.photo.isEmpty())
            return refuse(tr("only one photo can be given"));
        line.photo = argument;
    }
    return line;
}

QString CommandLine::usage(const QString& programName)
{
    QString text = tr("Usage: %1 [PHOTO]\n").arg(programName);
    for (const Subcommand& command : subcommands())
        text += tr("       %1 %2 %3\n")
                    .arg(programName, QLatin1String(command.name), QLatin1String(command.synopsis));
    text += tr("Turns a photograph into the picture of a postage stamp.\n"
               "\n"
               "  PHOTO          a picture to start with (JPEG, BMP, HEIC, HEIF, AVIF,\n"
               "                 PNG, WebP or TIFF)\n"
               "  -h, --help     show this help and exit\n"
               "      --version  show the version and exit\n"
               "\n"
               "Commands:\n");
    // The negative field width pads names on the right to six characters, keeping the summaries in
    // one column. Summaries are translated in the Subcommand context, not in this class's.
    for (const Subcommand& command : subcommands())
        text += QStringLiteral("  %1  %2\n")
                    .arg(QLatin1String(command.name), -6)
                    .arg(QCoreApplication::translate("Subcommand", command.summary));
    text += tr("\n"
               "'%1 COMMAND --help' tells more of a command. For example:\n"
               "  %1 make holiday.jpg\n"
               "  %1 make --jobs 2 -o stamps/ photos/*.jpg\n"
               "  %1 make --kind bleed --caption 'Greetings from Rome' --colour navy rome.heic\n"
               "  %1 sheet --fill -o sheet.pdf holiday-stamp.jpg\n")
                .arg(programName);
    return text;
}

QString CommandLine::version()
{
    // Joined by the compiler, so QUORALIS_VERSION must be defined as a string literal.
    return QStringLiteral("quoralis " QUORALIS_VERSION);
}

} // namespace quoralis
