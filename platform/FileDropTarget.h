#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QDropEvent;
class QWidget;

namespace quoralis {

// Lets a window take one local file dropped anywhere on it, over any of its components (a text
// box included, which would otherwise take the file's name as text). A folder is taken too, so
// that the window can say it is not a picture. Any other drop (several files, a remote address,
// text, a file the window cannot use) is refused, so the pointer shows that nothing can be
// dropped there. Names that are not valid UTF-8 are found as localFileName() finds them.
class FileDropTarget : public QObject {
    Q_OBJECT
public:
    using Accepts = std::function<bool(const QString& path)>;
    using Dropped = std::function<void(const QString& path)>;

    // The window and every component it has now take part. `accepts` decides on files, never on
    // folders. `dropped` runs after the drop has finished, so that a long load never keeps the
    // program the file came from waiting.
    FileDropTarget(QWidget& window, Accepts accepts, Dropped dropped);

    // The local file or folder a drop carries, or empty when it carries anything else.
    static QString singleLocalPath(const QDropEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takes(const QString& path) const;

    Accepts m_accepts;
    Dropped m_dropped;
};

} // namespace quoralis
