/*
 * Turns the arguments after "make" into a MakeOptions, without looking at the file system or the
 * fonts. A Reader walks the list once, sorting photos from options, and hands each option's text
 * to a small read function that checks it and stores the result. All of them report through the
 * one problem field: once it is set the walk stops, so the user is told of the first mistake. The
 * caller has to look at help and problem before it uses the rest.
 */
#include "app/MakeOptions.h"

#include "caption/PaletteColors.h"

#include <QRegularExpression>

namespace quoralis {

namespace {

// A colour's name as it may be typed: any case, with or without spaces and hyphens.
QString nameKey(const QString& name)
{
    // Both sides of a comparison go through here, so "Navy-Blue", "navy blue" and "navyblue" all
    // become "navyblue" and count as the same name.
    QString key = name.toLower();
    key.remove(QLatin1Char(' '));
    key.remove(QLatin1Char('-'));
    return key;
}

// The colour list's fixed colours by the names screen readers give them (or their English
// names), or "#RRGGBB".
std::optional<TColor> colourNamed(const QString& text)
{
    // Anchored at both ends and fixed at six digits, so a short form such as "#abc" does not
    // match; it is then tried as a name. Static, so the pattern is built once.
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (hex.match(text).hasMatch()) {
        const uint rgb = text.mid(1).toUInt(nullptr, 16);
        return makeColor(int(rgb >> 16), int(rgb >> 8), int(rgb));
    }
    // English names work in every language, so that scripts do not depend on the desktop's.
    for (int i = 0; i < customColorIndex; ++i)
        if (nameKey(text) == nameKey(paletteColorEnglishName(i)) ||
            nameKey(text) == nameKey(paletteColorName(i)))
            return PaletteColors()[size_t(i)];
    return std::nullopt;
}

// Runs over the same indices as colourNamed(), stopping before the custom entry, which has no
// fixed colour to name. The error message therefore offers names that are accepted, in English
// because those work whatever the language.
QString colourNames()
{
    QStringList names;
    for (int i = 0; i < customColorIndex; ++i)
        names << paletteColorEnglishName(i).toLower();
    return names.join(QLatin1String(", "));
}

// Reads the options one by one; the first mistake ends the reading.
class Reader {
    // Shares the translation context of MakeOptions, so the messages here are looked up beside the
    // usage text.
    Q_DECLARE_TR_FUNCTIONS(MakeOptions)

public:
    // Keeps a reference to the list, not a copy: the list must outlive the reader, as it does in
    // parse().
    explicit Reader(const QStringList& arguments) : m_arguments(arguments) {}

    // The index moves inside the loop body, not in its header, because an option may also take the
    // argument after it as its value. Asking for help does not end the reading, so a mistake
    // further on is still recorded.
    MakeOptions read()
    {
        // After a bare "--" everything is a photo, which lets a file whose name starts with a
        // hyphen be given. A lone "-" counts as a photo as well.
        bool optionsEnded = false;
        for (m_next = 0; m_next < m_arguments.size() && m_options.problem.isEmpty();) {
            const QString argument = m_arguments[m_next++];
            if (optionsEnded || argument == QLatin1String("-") ||
                !argument.startsWith(QLatin1Char('-')))
                m_options.photos << argument;
            else if (argument == QLatin1String("--"))
                optionsEnded = true;
            else
                option(argument);
        }
        // Checked last, since photos may stand before, between or after the options. A request for
        // help needs no photo.
        if (m_options.problem.isEmpty() && !m_options.help && m_options.photos.isEmpty())
            m_options.problem = tr("no photo given");
        return m_options;
    }

private:
    // "--name value", "--name=value", "-o value" or "-ovalue".
    void option(const QString& argument)
    {
        QString name = argument;
        std::optional<QString> joined;
        if (argument.startsWith(QLatin1String("--"))) {
            // Only the first equals sign divides: "--caption=a=b" gives the name "--caption" and
            // the value "a=b". An empty value, as in "--font=", still counts as given and does not
            // take the next argument.
            if (const qsizetype equals = argument.indexOf(QLatin1Char('=')); equals > 0) {
                name = argument.left(equals);
                joined = argument.mid(equals + 1);
            }
        } else if (argument.size() > 2) {
            // "-j4" splits into "-j" and "4". No equals sign is expected here, so "-j=4" hands
            // "=4" to readJobs(), which refuses it.
            name = argument.left(2);
            joined = argument.mid(2);
        }
        // A joined value comes first; otherwise the next argument is consumed whatever it looks
        // like. That is how "--at -2,4" or a caption starting with a hyphen can be given, but it
        // also means "--caption --quiet" makes "--quiet" the caption. When nothing is left, the
        // problem is set here and the caller just skips its work.
        const auto value = [&]() -> std::optional<QString> {
            if (joined)
                return joined;
            if (m_next < m_arguments.size())
                return m_arguments[m_next++];
            m_options.problem = tr("option %1 needs a value").arg(name);
            return std::nullopt;
        };
        // Anything joined to a flag is refused, so short flags cannot be bundled: "-qh" is read as
        // "-q" with the value "h".
        const auto flag = [&](bool& field) {
            if (joined)
                m_options.problem = tr("option %1 takes no value").arg(name);
            field = true;
        };

        // Names are compared whole and in their exact case; shortened long options are not
        // accepted. An option given twice is no mistake: the later value replaces the earlier one.
        if (name == QLatin1String("--help") || name == QLatin1String("-h"))
            flag(m_options.help);
        else if (name == QLatin1String("--overwrite"))
            flag(m_options.overwrite);
        else if (name == QLatin1String("--quiet") || name == QLatin1String("-q"))
            flag(m_options.quiet);
        else if (name == QLatin1String("--kind")) {
            if (const auto kind = value())
                readKind(*kind);
        } else if (name == QLatin1String("--caption")) {
            if (const auto caption = value())
                m_options.caption = *caption;
        } else if (name == QLatin1String("--font")) {
            if (const auto font = value())
                m_options.font = *font;
        } else if (name == QLatin1String("--size")) {
            if (const auto size = value())
                readSize(*size);
        } else if (name == QLatin1String("--colour") || name == QLatin1String("--color")) {
            if (const auto colour = value())
                readColour(*colour);
        } else if (name == QLatin1String("--at")) {
            if (const auto at = value())
                readPlace(*at);
        } else if (name == QLatin1String("--output") || name == QLatin1String("-o")) {
            if (const auto output = value())
                m_options.output = *output;
        } else if (name == QLatin1String("--jobs") || name == QLatin1String("-j")) {
            if (const auto jobs = value())
                readJobs(*jobs);
        } else {
            // Shows the argument as typed, with any joined value, rather than the name split from
            // it.
            m_options.problem = tr("unknown option %1").arg(argument);
        }
    }

    void readKind(const QString& kind)
    {
        if (kind == QLatin1String("border"))
            m_options.kind = StampKind::WhiteBorder;
        else if (kind == QLatin1String("bleed"))
            m_options.kind = StampKind::Bleed;
        else
            m_options.problem = tr("--kind is border or bleed, not %1").arg(kind);
    }

    // Both ends of the range are allowed: 5 and 50 pass, while 4, 51 and "12.5" are refused, the
    // last because it is not a whole number.
    void readSize(const QString& text)
    {
        bool ok = false;
        const int size = text.toInt(&ok);
        // The user's text is filled in last, so a "%1" typed in it is not taken for a placeholder
        // of the message.
        if (ok && size >= MakeOptions::smallestSize && size <= MakeOptions::largestSize)
            m_options.size = size;
        else
            m_options.problem = tr("--size is a whole number from %1 to %2, not %3")
                                    .arg(MakeOptions::smallestSize)
                                    .arg(MakeOptions::largestSize)
                                    .arg(text);
    }

    void readColour(const QString& text)
    {
        if (const std::optional<TColor> colour = colourNamed(text))
            m_options.colour = *colour;
        else
            m_options.problem =
                tr("--colour is #RRGGBB or one of %1; not %2").arg(colourNames(), text);
    }

    void readPlace(const QString& text)
    {
        // Exactly two parts are needed. With "60" or "1,2,3" neither number is converted, both
        // flags stay false and the message about the form is given.
        const QStringList parts = text.split(QLatin1Char(','));
        bool xOk = false, yOk = false;
        const int x = parts.size() == 2 ? parts[0].toInt(&xOk) : 0;
        const int y = parts.size() == 2 ? parts[1].toInt(&yOk) : 0;
        // The form is checked before evenness, since the numbers mean nothing until both were
        // read. "60,240" passes and "61,240" is refused. Negative even numbers pass too: whether
        // the caption fits at that place is for CommandCaption::resolve() to say.
        if (!xOk || !yOk)
            m_options.problem = tr("--at is X,Y in the stamp's pixels, not %1").arg(text);
        else if (x % 2 != 0 || y % 2 != 0)
            // The caption is placed on the half-size preview, one pixel of which is two of the
            // stamp's.
            m_options.problem = tr("--at takes even numbers: the caption moves in steps of two of "
                                   "the stamp's pixels, not %1")
                                    .arg(text);
        else
            m_options.at = QPoint(x, y);
    }

    void readJobs(const QString& text)
    {
        bool ok = false;
        const int jobs = text.toInt(&ok);
        // 0 is refused although the field may hold it: there it stands for no number asked, and
        // the command then chooses its own default.
        if (ok && jobs >= 1 && jobs <= 256)
            m_options.jobs = jobs;
        else
            m_options.problem = tr("--jobs is a whole number from 1 to 256, not %1").arg(text);
    }

    const QStringList& m_arguments;
    // The next argument not yet read; read() and the value lookup in option() both advance it.
    qsizetype m_next = 0;
    MakeOptions m_options;
};

} // namespace

MakeOptions MakeOptions::parse(const QStringList& arguments)
{
    return Reader(arguments).read();
}

QString MakeOptions::usage(const QString& programName)
{
    // %1 stands in several places and a single arg() call fills them all. The sizes come from the
    // constants, so the text follows a change to them; the names of options and the other defaults
    // are plain text and must be kept in step by hand.
    return tr("Usage: %1 make [OPTION]... PHOTO...\n"
              "Makes a stamp of each photo without the window, the same to the byte as the\n"
              "window's Make for the same choices.\n"
              "\n"
              "  --kind border|bleed   a white-bordered stamp (the default), or the photo to the\n"
              "                        perforations\n"
              "  --caption TEXT        the caption (the default is none)\n"
              "  --font FAMILY         its font family (the default is the window's, Arial)\n"
              "  --size N              its size, %2 to %3, as the window's slider (default %4)\n"
              "  --colour NAME|#RRGGBB its colour: a name of the window's colour list (black,\n"
              "                        yellow, teal, white, navy, blue ...) or any colour as\n"
              "                        #RRGGBB (the default is black)\n"
              "  --at X,Y              the caption's top-left corner in the stamp's pixels, even\n"
              "                        numbers (the default is where the window starts it)\n"
              "  -o, --output PATH     the stamp's file for one photo, or an existing folder\n"
              "                        for the stamps; without it each stamp is written beside\n"
              "                        its photo as NAME-stamp.jpg\n"
              "      --overwrite       replace stamp files that exist (else such a photo fails)\n"
              "  -j, --jobs N          how many photos are made at once (default: one a core)\n"
              "  -q, --quiet           no progress line, only errors\n"
              "  -h, --help            show this help and exit\n"
              "\n"
              "A caption that does not fit the stamp at the size and place asked is refused,\n"
              "with the size and places that fit. A photo that cannot be made is named with\n"
              "the reason, and the others are made.\n"
              "Exit status: 0 when every stamp was made, 1 when a photo failed, 2 when the\n"
              "arguments cannot be used.\n"
              "\n"
              "Examples:\n"
              "  %1 make holiday.jpg\n"
              "      writes holiday-stamp.jpg beside the photo\n"
              "  %1 make --jobs 2 -o stamps/ photos/*.jpg\n"
              "      writes a stamp of every photo of the folder photos/ into stamps/\n"
              "  %1 make --kind bleed --caption 'Greetings from Rome' --colour navy \\\n"
              "      --size 20 --at 60,240 rome.heic -o rome.jpg\n"
              "      a stamp with bleed and a navy caption low on the left\n")
        .arg(programName)
        .arg(smallestSize)
        .arg(largestSize)
        .arg(defaultSize);
}

} // namespace quoralis
