#pragma once

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

namespace quoralis {

// The one line that shows how far a batch has come on a terminal: done and total, the photo
// being made, the time taken and the time left. It is drawn over itself, kept above the messages
// printed meanwhile, and cleared at the end. Where the stream is not a terminal, only the
// messages are printed.
class BatchProgress {
public:
    BatchProgress(std::FILE* stream, int total, bool shown);
    ~BatchProgress();
    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

    // Draws the line again when what it says has changed.
    void show(int done, const QString& current);
    // Prints a line of its own above the progress line.
    void message(const QString& text);
    // Clears the line for good.
    void clear();

    // The progress line, at most `width` characters wide.
    static QString line(int done, int total, const QString& current, qint64 elapsedMs, int width);

private:
    void draw(const QString& text);

    std::FILE* m_stream;
    const int m_total;
    const bool m_shown;
    QElapsedTimer m_clock;
    QString m_drawn;
};

} // namespace quoralis
