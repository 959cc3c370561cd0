/*
 * Filters the drag and drop events of a window and its components, and takes a drop only when it
 * carries one local path that takes() approves. Moves and the final drop go through the same test,
 * so the pointer shows what the drop will do.
 */
#include "platform/FileDropTarget.h"

#include "raster/LocalFileName.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>

namespace quoralis {

FileDropTarget::FileDropTarget(QWidget& window, Accepts accepts, Dropped dropped)
    : QObject(&window), m_accepts(std::move(accepts)), m_dropped(std::move(dropped))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    for (QWidget* component : window.findChildren<QWidget*>())
        component->installEventFilter(this);
}

QString FileDropTarget::singleLocalPath(const QDropEvent& event)
{
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

bool FileDropTarget::takes(const QString& path) const
{
    struct stat status {};
    if (path.isEmpty() || stat(localFileName(path).constData(), &status) != 0)
        return false;
    // stat follows symbolic links, so a link counts as what it points to. Devices, sockets and
    // pipes are refused without asking m_accepts.
    return S_ISDIR(status.st_mode) || (S_ISREG(status.st_mode) && m_accepts(path));
}

bool FileDropTarget::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (takes(singleLocalPath(*drag)))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // Handled even when refused, so the component under the pointer never sees the event.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = singleLocalPath(*drop);
        if (!takes(path)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // A zero delay queues the callback until the event loop runs again; with this as its
        // context, it is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this, path] { m_dropped(path); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace quoralis
