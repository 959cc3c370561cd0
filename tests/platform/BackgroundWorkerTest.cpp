// The window's worker thread: work that cannot be interrupted never keeps the window waiting,
// and a thread that cannot be started never ends the program.
#include "platform/BackgroundWorker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <system_error>
#include <thread>

namespace quoralis::test {
namespace {

// A piece of work inside a library call that checks no stop request, until the test lets it go.
struct StuckWork {
    std::atomic<bool> started = false;
    std::atomic<bool> released = false;
    std::atomic<bool> answered = false;

    BackgroundWorker::Work work()
    {
        return [this](const StopRequest&) -> BackgroundWorker::Answer {
            started = true;
            while (!released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return [this] { answered = true; };
        };
    }
};

TEST(BackgroundWorkerTest, StopLeavesWorkThatCannotStopWithoutWaitingForIt)
{
    StuckWork stuck;
    {
        BackgroundWorker worker;
        worker.post(stuck.work());
        ASSERT_TRUE(QTest::qWaitFor([&] { return stuck.started.load(); }));
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(worker.stop());
        EXPECT_LT(clock.elapsed(), 50) << "the window's thread waited";
        EXPECT_EQ(BackgroundWorker::abandonedWork(), 1);
    } // the worker is gone; its thread still runs
    stuck.released = true;
    EXPECT_TRUE(QTest::qWaitFor([] { return BackgroundWorker::abandonedWork() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(stuck.answered) << "the answer of abandoned work is dropped";
}

TEST(BackgroundWorkerTest, AThreadThatCannotStartMeansWorkingOnTheCallingThread)
{
    int launches = 0;
    BackgroundWorker worker(nullptr, [&](std::function<void()>) -> std::thread {
        ++launches;
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    std::thread::id ranOn;
    bool answered = false;
    worker.post([&](const StopRequest&) -> BackgroundWorker::Answer {
        ranOn = std::this_thread::get_id();
        return [&] { answered = true; };
    });
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }));
    // What the work throws ends the work, never the program.
    worker.post([](const StopRequest&) -> BackgroundWorker::Answer {
        throw std::runtime_error("a library's own exception");
    });
    EXPECT_EQ(launches, 2);
}

TEST(BackgroundWorkerTest, TheProcessEndsWithoutWaitingForWorkLeftRunning)
{
    QProcess probe;
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(QUORALIS_WORKER_PROBE));
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_LT(clock.elapsed(), 10000) << "the process waited for the work's 30 seconds";
}

} // namespace
} // namespace quoralis::test
