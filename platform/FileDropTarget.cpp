#include "platform/FileDropTarget.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

namespace quoralis {

FileDropTarget::FileDropTarget(QWidget& window, Accepts accepts, Dropped dropped)
    : QObject(&window), m_accepts(std::move(accepts)), m_dropped(std::move(dropped))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    for (QWidget* component : window.findChildren<QWidget*>())
        component->installEventFilter(this);
}

QString FileDropTarget::singleLocalFile(const QDropEvent& event)
{
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

bool FileDropTarget::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QString path = singleLocalFile(*drag);
        if (!path.isEmpty() && m_accepts(path))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = singleLocalFile(*drop);
        if (path.isEmpty() || !m_accepts(path)) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        QTimer::singleShot(0, this, [this, path] { m_dropped(path); });
        return true;
    }
    default:
        return false;
    }
}

} // namespace quoralis
