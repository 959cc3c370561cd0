/*
 * Keeps one status line on a terminal by drawing each new text over the last. show() has line()
 * compose the text and hands it to draw(), which remembers it in m_drawn. message() and clear() go
 * by m_drawn to know whether a line stands there to be erased. On a stream that is not a terminal
 * show() draws nothing, so m_drawn stays empty and message() just prints.
 */
#include "app/BatchProgress.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/ioctl.h>
#include <unistd.h>

namespace quoralis {

namespace {

QString minutes(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int terminalWidth(std::FILE* stream)
{
    winsize size{};
    if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

} // namespace

BatchProgress::BatchProgress(std::FILE* stream, int total, bool shown)
    : m_stream(stream), m_total(total), m_shown(shown && isatty(fileno(stream)))
{
    m_clock.start();
}

BatchProgress::~BatchProgress()
{
    clear();
}

QString BatchProgress::line(int done, int total, const QString& current, qint64 elapsedMs,
                            int width)
{
    QString times =
        QCoreApplication::translate("BatchProgress", "%1 elapsed").arg(minutes(elapsedMs));
    // Guards the division below, and leaves the estimate out once nothing remains. With 3 of 10
    // done after 60000 ms, 60000 * 7 / 3 gives 140000 ms, shown as 2:20.
    if (done > 0 && done < total)
        times += QCoreApplication::translate("BatchProgress", ", about %1 left")
                     .arg(minutes(elapsedMs * (total - done) / done));
    const QString count = QStringLiteral("[%1/%2] ").arg(done).arg(total);
    // The name gives way first: it is shortened from its start, where folders' names are.
    const qsizetype room = width - 1 - count.size() - times.size() - 2;
    QString name = QFileInfo(current).fileName();
    if (room < 4)
        name.clear();
    else if (name.size() > room)
        name = QStringLiteral("…") + name.right(room - 1);
    QString text = count + name + (name.isEmpty() ? QString() : QStringLiteral("  ")) + times;
    return text.left(std::max(0, width - 1));
}

void BatchProgress::show(int done, const QString& current)
{
    if (!m_shown)
        return;
    const QString text = line(done, m_total, current, m_clock.elapsed(), terminalWidth(m_stream));
    if (text != m_drawn)
        draw(text);
}

void BatchProgress::message(const QString& text)
{
    // clear() empties m_drawn, so the text is copied first to be drawn again under the message.
    const QString drawn = m_drawn;
    clear();
    std::fputs(qPrintable(text + QLatin1Char('\n')), m_stream);
    if (!drawn.isEmpty())
        draw(drawn);
    std::fflush(m_stream);
}

void BatchProgress::clear()
{
    if (m_drawn.isEmpty())
        return;
    std::fputs("\r\033[K", m_stream);
    std::fflush(m_stream);
    m_drawn.clear();
}

void BatchProgress::draw(const QString& text)
{
    // The text goes out before the erase code, so only leftovers of a longer earlier line are
    // wiped.
    std::fputs(qPrintable(QStringLiteral("\r") + text + QStringLiteral("\033[K")), m_stream);
    std::fflush(m_stream);
    m_drawn = text;
}

} // namespace quoralis
