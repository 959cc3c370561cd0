// A program whose work cannot be interrupted when it is told to end, as the window is when
// Cancel is clicked during a decode: it must end at once all the same.
#include "platform/BackgroundWorker.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::atomic<bool> started = false;
    {
        quoralis::BackgroundWorker worker;
        worker.post([&](const quoralis::StopRequest&) -> quoralis::BackgroundWorker::Answer {
            started = true;
            std::this_thread::sleep_for(std::chrono::seconds(30));
            return {};
        });
        while (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        worker.stop();
    }
    return quoralis::BackgroundWorker::exitCode(0);
}
