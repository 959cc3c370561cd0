#pragma once

#include <QCoreApplication>

#include <memory>

namespace quoralis {

// The Qt application of a command that shows nothing. For text alone (help, a usage error) it is
// a bare QCoreApplication; for pictures, on Qt's offscreen platform, whatever the environment
// names, so that it needs no display; text is measured and drawn there in the fonts fontconfig
// offers, as in the window. Either speaks the user's language.
class HeadlessApplication {
public:
    enum Needs { Text, Pictures };

    explicit HeadlessApplication(Needs needs = Pictures);
    ~HeadlessApplication();
    HeadlessApplication(const HeadlessApplication&) = delete;
    HeadlessApplication& operator=(const HeadlessApplication&) = delete;

private:
    int m_argc = 3;
    char* m_argv[4];
    std::unique_ptr<QCoreApplication> m_application;
};

} // namespace quoralis
