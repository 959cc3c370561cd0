/*
 * Drives the program on a virtual X server and judges it by its window position, single screen
 * pixels and its exit code. SetUp() starts it for each test and keeps the window's corner in
 * origin. at() adds that corner to window coordinates, so a test that moves the window has to
 * shift origin before it reads pixels again.
 */
#include "tests/e2e/XvfbSession.h"

#include <gtest/gtest.h>

namespace quoralis::test {
namespace {

constexpr QRgb background = qRgb(225, 232, 223);
constexpr QRgb panel = qRgb(50, 59, 58);
// The session starts Xvfb with -br, which makes the root window black.
constexpr QRgb screenShowsThrough = qRgb(0, 0, 0);

// The real program on a private X server: where it opens, its outline, dragging, Cancel.
class WindowEndToEndTest : public ::testing::Test {
protected:
    XvfbSession session;

    void SetUp() override
    {
        ASSERT_TRUE(session.running()) << "Xvfb did not start";
        ASSERT_TRUE(session.startProgram()) << "the window did not appear";
        origin = session.windowPosition("^Quoralis$");
    }

    QRgb at(QPoint local) { return session.pixel(origin.x() + local.x(), origin.y() + local.y()); }

    QPoint origin;
};

// Integer division rounds the expected corner down: 520 / 2 = 260 across and 443 / 2 = 221 down.
TEST_F(WindowEndToEndTest, OpensCentredInItsOwnShape)
{
    // The 760 × 581 rectangle is centred on the 1280 × 1024 screen.
    EXPECT_EQ(origin, QPoint((1280 - 760) / 2, (1024 - 581) / 2));
    EXPECT_EQ(at({20, 200}), background);
    EXPECT_EQ(at({440, 170}), panel);
    // Outside the outline the screen shows through.
    for (QPoint outside : {QPoint(700, 100), QPoint(20, 560), QPoint(1, 1), QPoint(606, 2)})
        EXPECT_EQ(at(outside), screenShowsThrough) << outside.x() << "," << outside.y();
    EXPECT_NE(at({547, 440}), screenShowsThrough); // the Make lobe
}

TEST_F(WindowEndToEndTest, DraggingTheBackgroundMovesTheWindow)
{
    session.drag(origin.x() + 20, origin.y() + 200, origin.x() + 120, origin.y() + 250);
    EXPECT_TRUE(XvfbSession::waitFor([&] {
        return session.windowPosition("^Quoralis$") == origin + QPoint(100, 50);
    })) << "window at "
        << session.windowPosition("^Quoralis$").x() << ","
        << session.windowPosition("^Quoralis$").y();
    origin += QPoint(100, 50);
    EXPECT_EQ(at({20, 200}), background);
}

TEST_F(WindowEndToEndTest, CancelEndsTheProgram)
{
    session.click(origin.x() + 310 + 41, origin.y() + 341 + 16);
    EXPECT_EQ(session.waitForExit(), 0);
}

} // namespace
} // namespace quoralis::test
