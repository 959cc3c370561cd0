#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <chrono>
#include <functional>

struct _XDisplay;

namespace quoralis::test {

// A private X server (Xvfb, no window manager) with the real program started on it, driven by
// xdotool and watched through screenshots.
class XvfbSession {
public:
    static constexpr int screenWidth = 1280;
    static constexpr int screenHeight = 1024;

    explicit XvfbSession(QSize screen = QSize(screenWidth, screenHeight));
    ~XvfbSession();

    bool running() const { return m_display != nullptr; }
    QString displayName() const { return m_name; }

    // Starts the program with a clean home, the pinned fonts, the scale factor and the arguments,
    // and waits for its window. The extra variables are added to its environment, replacing any
    // of the same name.
    bool startProgram(const QString& workingFolder = QString(),
                      const QString& scaleFactor = QStringLiteral("1"),
                      const QProcessEnvironment& extra = QProcessEnvironment(),
                      const QStringList& arguments = {});
    // The program's private home folder.
    QString home() const { return m_home; }
    QProcess& program() { return m_program; }
    // Waits for the program to end; its exit code, or -1 when it is still running.
    int waitForExit(int milliseconds = 10000);

    // Runs xdotool with the arguments; its standard output.
    QString xdotool(const QStringList& arguments);
    void moveTo(int x, int y);
    void click(int x, int y, int button = 1);
    void drag(int fromX, int fromY, int toX, int toY);
    void type(const QString& text);
    void key(const QString& keys);

    QImage screenshot() const;
    QRgb pixel(int x, int y) const { return screenshot().pixel(x, y); }

    // Polls until the condition holds or the time runs out; whether it held.
    static bool waitFor(const std::function<bool()>& condition,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Lets the program and the server settle after input.
    static void settle(int milliseconds = 300);

    // The top-left corner of a visible top-level window whose title matches, or (-1, -1).
    QPoint windowPosition(const QString& titlePattern);
    // Its place and size on the screen, or an empty rectangle.
    QRect windowGeometry(const QString& titlePattern);

private:
    QSize m_screen;
    QProcess m_server;
    QProcess m_program;
    QString m_name;
    QString m_home;
    ::_XDisplay* m_display = nullptr;
};

} // namespace quoralis::test
