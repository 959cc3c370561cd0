#pragma once

#include <QGuiApplication>

#include <memory>

namespace quoralis {

// The Qt application of a command that writes files and shows nothing: on Qt's offscreen
// platform, whatever the environment names, so that it needs no display. Text is measured and
// drawn there in the fonts fontconfig offers, as in the window. It speaks the user's language.
class HeadlessApplication {
public:
    HeadlessApplication();
    ~HeadlessApplication();
    HeadlessApplication(const HeadlessApplication&) = delete;
    HeadlessApplication& operator=(const HeadlessApplication&) = delete;

private:
    int m_argc = 3;
    char* m_argv[4];
    std::unique_ptr<QGuiApplication> m_application;
};

} // namespace quoralis
