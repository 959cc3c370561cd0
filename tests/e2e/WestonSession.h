#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace quoralis::test {

// A private Weston compositor (headless backend, pixman renderer, desktop shell on a plain
// background, no panel) for Wayland clients to run on, watched through its screenshots. The
// headless backend takes no pointer or keyboard input.
class WestonSession {
public:
    static constexpr QRgb background = qRgb(32, 64, 128);

    // An output of the given size in window pixels, shown at the given scale.
    explicit WestonSession(int scale, QSize size = QSize(900, 700));
    ~WestonSession();

    // Whether Weston and its screenshot client are installed.
    static bool available();

    bool running() const { return m_running; }
    int scale() const { return m_scale; }
    // The environment a client needs to connect.
    QProcessEnvironment clientEnvironment() const;
    QString socketName() const { return m_socket; }
    QString runtimeFolder() const { return m_runtime.path(); }
    // What Weston has written so far.
    QByteArray log() const;

    // The whole output in device pixels, or a null image.
    QImage screenshot() const;
    // The part of a screenshot that shows anything but the background.
    static QRect drawnArea(const QImage& screenshot);

private:
    int m_scale;
    QTemporaryDir m_runtime;
    QString m_socket;
    QProcess m_weston;
    bool m_running = false;
};

} // namespace quoralis::test
