// The photos of a batch read on threads: when fewer threads start than asked for, or none, the
// photos are read on those there are or on the calling thread, each handed out once.
#include "app/PhotoLoads.h"

#include "raster/AppError.h"
#include "raster/BmpEncoder.h"
#include "tests/support/TestData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <system_error>

namespace quoralis::test {
namespace {

TEST(PhotoLoadsTest, ThreadsThatCannotStartMeanReadingOnFewerOrOnTheCallingThread)
{
    QTemporaryDir folder;
    QStringList photos;
    for (int i = 0; i < 3; ++i) {
        photos << folder.filePath(QStringLiteral("photo%1.bmp").arg(i));
        writeFile(photos.back(), BmpEncoder::encode(patternBitmap(58 + i, 33)));
    }
    photos << folder.filePath(QStringLiteral("missing.bmp"));
    for (const int startable : {0, 1}) {
        SCOPED_TRACE(startable);
        int launches = 0;
        const auto launch = [&](std::function<void()> run) {
            if (launches++ >= startable)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(run));
        };
        PhotoLoads loads(photos, 3, StopRequest::never(), launch);
        EXPECT_EQ(launches, startable + 1);
        std::set<qsizetype> handedOut;
        QStringList errors;
        for (int tries = 0; !loads.finished() && tries < 100; ++tries) {
            const std::optional<PhotoLoads::Loaded> loaded =
                loads.next(std::chrono::milliseconds(100));
            if (!loaded)
                continue;
            EXPECT_TRUE(handedOut.insert(loaded->index).second);
            if (!loaded->error.isEmpty())
                errors << loaded->error;
        }
        EXPECT_EQ(handedOut.size(), 4u);
        EXPECT_EQ(errors, QStringList{AppError::cannotOpenFile(photos.back()).message()});
    }
}

} // namespace
} // namespace quoralis::test
