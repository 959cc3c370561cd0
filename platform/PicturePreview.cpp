#include "platform/PicturePreview.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>

namespace quoralis {

namespace {

constexpr int previewSide = 180;

} // namespace

PicturePreview::PicturePreview(QWidget* parent)
    : QWidget(parent), m_picture(new QLabel(this)), m_caption(new QLabel(this))
{
    setObjectName(QStringLiteral("picturePreview"));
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
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return;
    // Decoding at a reduced size keeps the preview quick for large photographs.
    reader.setScaledSize(size.scaled(previewSide, previewSide, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull())
        return;
    m_picture->setPixmap(QPixmap::fromImage(picture));
    m_caption->setText(QStringLiteral("%1 × %2").arg(size.width()).arg(size.height()));
}

} // namespace quoralis
