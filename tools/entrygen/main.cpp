// Writes the launcher entry and the software centre's metainfo with the texts of every language
// beside the English ones: Key[code]= lines in the entry, elements with xml:lang in the metainfo
// (each paragraph, point, keyword, summary and caption on its own, as AppStream reads them; the
// releases stay English). A translatable line whose text translators are not given fails the run.
// Usage: quoralis_entrygen <entry> <metainfo> <entry out> <metainfo out> [CODE:CATALOGUE.qm]...

#include "tools/entrygen/EntryTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

using namespace quoralis::entrygen;

namespace {

// One target language: the code that goes into Key[code] and xml:lang, with the catalogue that
// supplies its texts. A QTranslator can be neither copied nor moved, so it sits behind a
// unique_ptr; that makes a Language move-only, and lists of them are passed by reference.
struct Language {
    QString code;
    std::unique_ptr<QTranslator> catalogue;

    // The text in this language, or an empty string where it has no translation.
    QString translate(const QString& text) const
    {
        // The context must stay the same as in EntryTexts.cpp's QT_TRANSLATE_NOOP entries, or no
        // lookup would find its text.
        return catalogue->translate("DesktopEntry", text.toUtf8().constData());
    }
};

// The result is false on every call, so a caller can report and fail in one expression.
bool complain(const QString& message)
{
    std::fprintf(stderr, "quoralis_entrygen: %s\n", qPrintable(message));
    return false;
}

bool known(const QString& text, const QString& file)
{
    return isTranslatable(text) ||
           complain(QStringLiteral("%1: \"%2\" is not given to translators").arg(file, text));
}

// The ampersand comes last so that nothing is unescaped twice: "&amp;lt;" becomes "&lt;", while
// replacing it first would go on to give "<".
QString unescaped(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// On failure, out may already hold part of the entry, so it is only fit for writing when the
// result is true.
bool localiseEntry(const QString& path, const std::vector<Language>& languages, QStringList& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return complain(QStringLiteral("cannot read %1").arg(path));
    // The key must be followed directly by "=", so a line such as "Name[de]=" is copied but not
    // translated again.
    static const QRegularExpression text(QStringLiteral("^(Name|GenericName|Comment)=(.*)$"));
    static const QRegularExpression words(QStringLiteral("^Keywords=(.*)$"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // The text after a final newline is an empty last line; keeping it lets write()'s join
        // restore that newline.
        out << line;
        if (const QRegularExpressionMatch match = text.match(line); match.hasMatch()) {
            if (!known(match.captured(2), path))
                return false;
            for (const Language& language : languages)
                if (const QString translated = language.translate(match.captured(2));
                    !translated.isEmpty())
                    out << QStringLiteral("%1[%2]=%3")
                               .arg(match.captured(1), language.code, translated);
        } else if (const QRegularExpressionMatch match = words.match(line); match.hasMatch()) {
            // The closing semicolon adds no empty word: "stamp;photo;" gives two words.
            const QStringList english =
                match.captured(1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString& word : english)
                if (!known(word, path))
                    return false;
            for (const Language& language : languages) {
                QStringList translated;
                for (const QString& word : english)
                    translated << language.translate(word);
                // A language gets its keywords all together or not at all: with one of five words
                // untranslated, it has no Keywords line.
                if (!translated.contains(QString()))
                    out << QStringLiteral("Keywords[%1]=%2;")
                               .arg(language.code, translated.join(QLatin1Char(';')));
            }
        }
    }
    return true;
}

bool localiseMetainfo(const QString& path, const std::vector<Language>& languages, QStringList& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return complain(QStringLiteral("cannot read %1").arg(path));
    // Only an element that opens and closes on one line, without attributes, matches; the \2
    // demands the same tag at both ends. The captured indent is reused for the translations.
    static const QRegularExpression element(
        QStringLiteral("^(\\s*)<(summary|p|li|keyword|caption)>(.*)</\\2>\\s*$"));
    bool inReleases = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        out << line;
        if (line.contains(QLatin1String("<releases>")))
            inReleases = true;
        else if (line.contains(QLatin1String("</releases>")))
            inReleases = false;
        const QRegularExpressionMatch match = element.match(line);
        if (inReleases || !match.hasMatch())
            continue;
        // Catalogues hold plain text, so entities are decoded before the lookup and the
        // translation is escaped again on its way out.
        const QString english = unescaped(match.captured(3));
        if (!known(english, path))
            return false;
        for (const Language& language : languages)
            if (const QString translated = language.translate(english); !translated.isEmpty())
                out << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(match.captured(1), match.captured(2), language.code,
                                escaped(translated));
    }
    return true;
}

bool write(const QString& path, const QStringList& lines)
{
    QFile file(path);
    // The size in bytes, not characters, is what the count returned by the file's write is
    // compared with.
    const QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8();
    return (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) ||
           complain(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name counts as an argument, so four paths make five; catalogues start at
    // index 5 and may be absent.
    if (arguments.size() < 5) {
        complain(QStringLiteral("usage: quoralis_entrygen <entry> <metainfo> <entry out> "
                                "<metainfo out> [CODE:CATALOGUE.qm]..."));
        return 2;
    }
    std::vector<Language> languages;
    for (const QString& argument : arguments.mid(5)) {
        // Only the first colon separates: "de:C:/x.qm" gives "de" and "C:/x.qm".
        Language language{argument.section(QLatin1Char(':'), 0, 0),
                          std::make_unique<QTranslator>()};
        if (!language.catalogue->load(argument.section(QLatin1Char(':'), 1)))
            return complain(QStringLiteral("cannot read the catalogue of %1").arg(argument)), 1;
        languages.push_back(std::move(language));
    }
    QStringList entry, metainfo;
    // Both texts are completed before either file is opened for writing, so an unknown text leaves
    // the earlier outputs untouched.
    if (!localiseEntry(arguments[1], languages, entry) ||
        !localiseMetainfo(arguments[2], languages, metainfo) || !write(arguments[3], entry) ||
        !write(arguments[4], metainfo))
        return 1;
    return 0;
}
