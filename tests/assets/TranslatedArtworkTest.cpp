/*
 * Holds the pictures Artwork gives for each listed language against the PNG files in that
 * language's folder, and checks which pictures show when no language or an unknown one is chosen.
 * Both tests work through a setting that Artwork::useLanguage changes and Artwork::image then
 * follows, so the language must be chosen before a picture is fetched. Run to their end, both
 * choose the empty name last, which leaves the English pictures for whatever runs next.
 */
#include "assets/Artwork.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace quoralis {
namespace {

// Every language's pictures, as the program puts them together from the English ones and the
// parts its words change, are the generator's own drawings of them, pixel for pixel.
TEST(TranslatedArtwork, EachLanguagesPicturesAreThoseTheGeneratorDrew)
{
    const QDir drawings(QStringLiteral(QUORALIS_ARTWORK_DIR));
    const QStringList languages = QStringLiteral(QUORALIS_LANGUAGES).split(QLatin1Char(','));
    int compared = 0;
    for (const QString& language : languages) {
        ASSERT_TRUE(Artwork::useLanguage(language)) << language.toStdString();
        const QStringList files = QDir(drawings.filePath(language)).entryList({"*.png"});
        ASSERT_FALSE(files.isEmpty()) << language.toStdString();
        for (const QString& file : files) {
            const QString name = file.chopped(4);
            const bool doubled = name.endsWith(QLatin1String("@2x"));
            const QImage drawn(drawings.filePath(language + QLatin1Char('/') + file));
            const QImage carried =
                Artwork::image(doubled ? name.chopped(3) : name, doubled ? 2 : 1);
            ASSERT_EQ(carried.size(), drawn.size()) << (language + '/' + name).toStdString();
            // QImage equality also compares formats, so both sides are converted to one first.
            // RGB32 carries no alpha, so transparency is not compared.
            EXPECT_EQ(carried.convertToFormat(QImage::Format_RGB32),
                      drawn.convertToFormat(QImage::Format_RGB32))
                << (language + '/' + name).toStdString();
            ++compared;
        }
    }
    Artwork::useLanguage(QString());
    EXPECT_GT(compared, 0);
}

TEST(TranslatedArtwork, EnglishAndUnknownLanguagesShowTheEnglishPictures)
{
    ASSERT_TRUE(Artwork::useLanguage(QString()));
    const QImage english = Artwork::image(QStringLiteral("btnHelp"));
    // The refusal must leave the English pictures showing.
    EXPECT_FALSE(Artwork::useLanguage(QStringLiteral("xx")));
    EXPECT_EQ(Artwork::image(QStringLiteral("btnHelp")), english);
    EXPECT_TRUE(Artwork::useLanguage(QString()));
    EXPECT_EQ(Artwork::image(QStringLiteral("btnHelp")), english);
}

} // namespace
} // namespace quoralis
