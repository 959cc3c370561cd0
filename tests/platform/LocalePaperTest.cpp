/*
 * Checks that the paper size follows the locale, first under the C locale and then under a small
 * Letter locale compiled on the spot by localedef. Environment changes the variables for each half
 * and restores them, so the halves do not affect each other.
 */
#include "platform/LocalePaper.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

// Sets environment variables for the life of the object, and puts them back after.
class Environment {
public:
    void set(const char* name, const QByteArray& value)
    {
        m_saved.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
        qputenv(name, value);
    }
    ~Environment()
    {
        // Newest first, so a variable set twice ends with the value it had before the first call.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            const auto& [name, value, wasSet] = *it;
            wasSet ? qputenv(name, value) : qunsetenv(name);
        }
    }

private:
    // Names are kept as pointers, so they must outlive the object, as string literals do.
    std::vector<std::tuple<const char*, QByteArray, bool>> m_saved;
};

TEST(LocalePaper, LetterWhereTheLocalePrintsOnLetterAndA4Elsewhere)
{
    {
        Environment environment;
        environment.set("LC_ALL", "C");
        EXPECT_EQ(localePaper().id(), QPageSize::A4);
    }

    // A locale of its own that prints on US Letter, as en_US and en_CA do.
    QTemporaryDir locales;
    QFile source(locales.filePath("letter.src"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // Letter is 8.5 × 11 inches, which is 216 × 279 in whole millimetres.
    source.write("LC_PAPER\nheight 279\nwidth 216\nEND LC_PAPER\n");
    source.close();
    QProcess localedef;
    localedef.start("localedef", {"-c", "-i", source.fileName(), "-f", "UTF-8",
                                  locales.filePath("xx_LETTER.UTF-8")});
    // With -c localedef writes the locale despite warnings about the categories left out, so the
    // file's existence decides, not the exit code.
    if (!localedef.waitForFinished(30000) || !QFile::exists(locales.filePath("xx_LETTER.UTF-8")))
        GTEST_SKIP() << "localedef cannot make a locale here (the locales package is missing)";
    Environment environment;
    // Makes the C library look for locales in the temporary folder.
    environment.set("LOCPATH", QFile::encodeName(locales.path()));
    environment.set("LC_ALL", "");
    environment.set("LC_PAPER", "xx_LETTER.UTF-8");
    EXPECT_EQ(localePaper().id(), QPageSize::Letter);
}

} // namespace
} // namespace quoralis::test
