/*
 * Checks how a scale setting, given and returned as text, becomes a whole factor.
 */
#include "platform/ScaleFactor.h"

#include <gtest/gtest.h>

namespace quoralis {
namespace {

TEST(ScaleFactor, SettingsAreRoundedToWholeFactors)
{
    // Halves go up (2.5 gives 3), results below one become 1 (0.25), spaces are dropped, and text
    // that is no positive finite number comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1"},   {"2", "2"},   {"1.5", "2"},  {"1.25", "1"},  {"1.75", "2"},
        {"2.5", "3"}, {"0.5", "1"}, {"0.25", "1"}, {" 3 ", "3"},   {"abc", "abc"},
        {"", ""},     {"0", "0"},   {"-2", "-2"},  {"nan", "nan"}, {"inf", "inf"},
    };
    for (const auto& [setting, whole] : cases)
        EXPECT_EQ(wholeScaleFactor(setting), QByteArray(whole)) << '"' << setting << '"';
}

} // namespace
} // namespace quoralis
