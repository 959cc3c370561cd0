#pragma once

#include "platform/BackgroundWorker.h"

#include <QWidget>

class QLabel;

namespace quoralis {

struct PicturePreviewImage;

// The preview pane of the file dialogs: a small picture of the file under the cursor and its
// size. The file is read off the window's thread under the same limits as a chosen picture, and
// only as much as a small picture needs; highlighting another file, or closing the dialog, stops
// the reading of the last one.
class PicturePreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int previewSide = 180;

    explicit PicturePreview(QWidget* parent = nullptr);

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
    BackgroundWorker m_reader;
};

} // namespace quoralis
