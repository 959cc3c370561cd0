// What a user is told of a read of a picture that failed: the program's own message as it is, and
// any other fault, whatever threw it, as one internal error naming the picture.
#include "convert/PictureLoader.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace quoralis::test {
namespace {

QString failureOf(const QString& path, const std::function<void()>& raise)
{
    try {
        raise();
    } catch (...) {
        return PictureLoader::failureOf(path).message();
    }
    return {};
}

TEST(LoadFailureTest, EveryFailureIsAMessageAndAStopIsNone)
{
    const QString path = QStringLiteral("/photos/IMG_0001.jpg");
    const struct {
        const char* name;
        std::function<void()> raise;
        QString message;
    } cases[] = {
        {"the program's own", [] { throw AppError::excessData(); },
         AppError::excessData().message()},
        {"no memory", [] { throw std::bad_alloc(); }, AppError::outOfMemory().message()},
        {"a library's exception", [] { throw std::runtime_error("vector::reserve"); },
         "Quoralis could not read the picture /photos/IMG_0001.jpg: an internal error occurred "
         "(vector::reserve)."},
        {"anything thrown", [] { throw 42; },
         "Quoralis could not read the picture /photos/IMG_0001.jpg: an internal error occurred "
         "(unknown)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf(path, c.raise), c.message);
    }
    EXPECT_THROW(failureOf(path, [] { throw StopRequest::Stopped(); }), StopRequest::Stopped);
}

} // namespace
} // namespace quoralis::test
