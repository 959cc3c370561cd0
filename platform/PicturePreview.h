#pragma once

#include "platform/BackgroundWorker.h"

#include <QSize>
#include <QWidget>

#include <functional>

class QLabel;

namespace quoralis {

struct PicturePreviewImage;

// The preview pane of the file dialogs: a small picture of the file under the cursor and its
// size. The file is read off the window's thread under the same limits as a chosen picture, and
// only as much as a small picture needs; highlighting another file, or closing the dialog, stops
// the reading of the last one, or leaves a read that cannot be interrupted to finish unseen.
class PicturePreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int previewSide = 180;
    using Reader =
        std::function<PicturePreviewImage(const QString& path, QSize box, const StopRequest& stop)>;

    // Reads the files through the picture loader, unless the tests give another reader.
    explicit PicturePreview(QWidget* parent = nullptr, Reader read = {});

    void showFile(const QString& path);

    // The path of the preview on show, or of the one being read; empty for none.
    const QString& path() const { return m_path; }
    // Whether the preview of the path is shown, or it could not be read.
    bool ready() const { return m_ready; }

signals:
    void shown(const QString& path);

private:
    void showPreview(const QString& path, const PicturePreviewImage& preview);

    QLabel* m_picture;
    QLabel* m_caption;
    QString m_path;
    bool m_ready = true;
    Reader m_read;
    BackgroundWorker m_worker;
};

} // namespace quoralis
