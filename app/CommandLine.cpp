#include "app/CommandLine.h"

namespace quoralis {

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            return CommandLine{ShowHelp, {}, {}};
        } else if (!optionsEnded && argument == QLatin1String("--version")) {
            return CommandLine{ShowVersion, {}, {}};
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            line = CommandLine{Refuse, {}, QStringLiteral("unknown option %1").arg(argument)};
        } else if (line.action == Run && line.photo.isEmpty()) {
            line.photo = argument;
        } else if (line.action == Run) {
            line = CommandLine{Refuse, {}, QStringLiteral("only one photo can be given")};
        }
    }
    return line;
}

QString CommandLine::usage(const QString& programName)
{
    return QStringLiteral("Usage: %1 [PHOTO]\n"
                          "       %1 sheet [OPTION...] -o SHEET.pdf STAMP.jpg...\n"
                          "Turns a photograph into the picture of a postage stamp; `sheet` lays\n"
                          "saved stamps out on paper to print at their true size (see\n"
                          "`%1 sheet --help`).\n"
                          "\n"
                          "  PHOTO          a picture to start with (JPEG, BMP, HEIC, HEIF, AVIF,\n"
                          "                 PNG, WebP or TIFF)\n"
                          "  -h, --help     show this help and exit\n"
                          "      --version  show the version and exit\n")
        .arg(programName);
}

QString CommandLine::version()
{
    return QStringLiteral("quoralis " QUORALIS_VERSION);
}

} // namespace quoralis
