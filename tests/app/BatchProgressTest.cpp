/*
 * Checks the progress line's counts, file name, times and shortening to the terminal width.
 */
#include "app/BatchProgress.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

TEST(BatchProgress, OneLineThatFitsTheTerminal)
{
    EXPECT_EQ(BatchProgress::line(0, 24, "photos/IMG_0001.jpg", 1500, 80),
              "[0/24] IMG_0001.jpg  0:01 elapsed");
    // Six files in 65 seconds leave 18 at the same pace: 65 * 18 / 6 = 195 seconds, or 3:15.
    EXPECT_EQ(BatchProgress::line(6, 24, "photos/IMG_0007.jpg", 65000, 80),
              "[6/24] IMG_0007.jpg  1:05 elapsed, about 3:15 left");
    const QString narrow = BatchProgress::line(6, 24, "a-very-long-name-of-a-photo.jpg", 65000, 50);
    EXPECT_EQ(narrow, "[6/24] …-photo.jpg  1:05 elapsed, about 3:15 left");
    EXPECT_LE(narrow.size(), 49);
    EXPECT_EQ(BatchProgress::line(6, 24, "x.jpg", 65000, 20).size(), 19);
}

} // namespace
} // namespace quoralis::test
