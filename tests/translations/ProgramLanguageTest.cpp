#include "translations/ProgramLanguage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace quoralis {
namespace {

struct Preference {
    QStringList languages; // as QLocale::uiLanguages() lists them
    const char* chosen;    // the catalogue's code, or "" for English
};

class ProgramLanguageTest : public ::testing::TestWithParam<Preference> {
protected:
    void TearDown() override { ProgramLanguage::install(QStringList()); }
};

// The first of the user's languages the program speaks, by its own code or by its language
// alone; English ends the search, since it is the program's own.
TEST_P(ProgramLanguageTest, SpeaksTheFirstLanguageItHas)
{
    EXPECT_EQ(ProgramLanguage::install(GetParam().languages), QLatin1String(GetParam().chosen));
    EXPECT_EQ(ProgramLanguage::current(), QLatin1String(GetParam().chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Preferences, ProgramLanguageTest,
    ::testing::Values(Preference{{"de-DE", "de", "en-US"}, "de"}, Preference{{"de-AT"}, "de"},
                      Preference{{"pt-BR"}, "pt_BR"}, Preference{{"pt-PT", "pt"}, ""},
                      Preference{{"en-GB", "de"}, ""}, Preference{{"fr-CA", "de"}, "fr"},
                      Preference{{"eo", "it-IT"}, "it"}, Preference{{"uk-UA"}, "uk"},
                      Preference{{"C"}, ""}, Preference{{}, ""}));

TEST(ProgramLanguage, ItsOwnWordsAndQtsDialogsSpeakTheLanguage)
{
    EXPECT_EQ(ProgramLanguage::translated(),
              QStringList({"de", "es", "fr", "it", "pl", "pt_BR", "ru", "uk"}));
    ASSERT_EQ(ProgramLanguage::install({QStringLiteral("de-DE")}), QLatin1String("de"));
    EXPECT_NE(QCoreApplication::translate("Artwork", "Choose your picture"),
              QLatin1String("Choose your picture"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
              QString::fromUtf8("Suchen in:"));
    // Installing again replaces the translations: English comes back.
    ProgramLanguage::install(QStringList());
    EXPECT_EQ(QCoreApplication::translate("Artwork", "Choose your picture"),
              QLatin1String("Choose your picture"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QLatin1String("Look in:"));
}

} // namespace
} // namespace quoralis
