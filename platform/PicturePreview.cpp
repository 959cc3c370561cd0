/*
 * Fills the preview pane in two steps. showFile empties the labels and posts a job to the worker;
 * the job reads the picture and returns a second function, which calls showPreview to fill the
 * labels and emit shown. That second function touches widgets, so it has to run on the window's
 * thread.
 */
#include "platform/PicturePreview.h"

#include "convert/PictureLoader.h"
#include "raster/Logging.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quoralis {

PicturePreview::PicturePreview(QWidget* parent, Reader read)
    : QWidget(parent), m_picture(new QLabel(this)), m_caption(new QLabel(this)),
      m_read(read ? std::move(read) : Reader(&PictureLoader::preview))
{
    setObjectName(QStringLiteral("picturePreview"));
    m_picture->setObjectName(QStringLiteral("previewPicture"));
    m_caption->setObjectName(QStringLiteral("previewCaption"));
    // The fixed size keeps the pane steady while pictures of different shapes come and go, and it
    // is the same box the reader is asked to fit.
    m_picture->setFixedSize(previewSide, previewSide);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_caption->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picture);
    layout->addWidget(m_caption);
    layout->addStretch();
}

void PicturePreview::showFile(const QString& path)
{
    m_picture->clear();
    m_caption->clear();
    m_path = path;
    // With no path there is nothing to wait for, so the pane is ready at once; otherwise it is not
    // ready until showPreview runs.
    m_ready = path.isEmpty();
    if (path.isEmpty()) {
        m_worker.cancel();
        return;
    }
    // The job works on its own copies of the path and the reader, so that it does not read members
    // from another thread.
    m_worker.post([this, path, read = m_read](const StopRequest& stop) -> BackgroundWorker::Answer {
        const PicturePreviewImage preview = read(path, QSize(previewSide, previewSide), stop);
        return [this, path, preview] { showPreview(path, preview); };
    });
}

void PicturePreview::showPreview(const QString& path, const PicturePreviewImage& preview)
{
    // A failed read is only logged, and still ends with ready() true and shown emitted.
    if (!preview.error.isEmpty())
        qCDebug(lcLoading) << "no preview of" << path << ":" << preview.error;
    if (!preview.image.isNull())
        m_picture->setPixmap(QPixmap::fromImage(preview.image));
    if (!preview.size.isEmpty())
        m_caption->setText(
            QStringLiteral("%1 × %2").arg(preview.size.width()).arg(preview.size.height()));
    m_ready = true;
    emit shown(path);
}

} // namespace quoralis
