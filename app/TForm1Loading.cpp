// Choosing a picture: the busy state while it loads on a thread of its own, and its result.
#include "app/TForm1.h"
#include "convert/PictureLoader.h"
#include "platform/TImage.h"
#include "raster/AppError.h"
#include "raster/Logging.h"
#include "raster/StampGeometry.h"

namespace quoralis {

void TForm1::ImageChooseClick()
{
    // While a picture loads, a second Choose, Next and Back are ignored.
    if (m_loading || !runFileDialog(OpenPictureDialog1))
        return;
    loadPicture(OpenPictureDialog1.FileName);
}

void TForm1::openPictureFile(const QString& path)
{
    guarded([this, path] { loadPicture(path); });
}

void TForm1::loadPicture(const QString& path)
{
    if (m_loading)
        return;
    m_loading = true;
    setCursor(Qt::WaitCursor);
    imgLoading->setVisible(true);
    qCInfo(lcLoading) << "loading" << path;
    m_loads.post([this, path, load = m_load](const StopRequest& stop) -> BackgroundWorker::Answer {
        try {
            return [this, fitted = load(path, stop)] { pictureLoaded(fitted); };
        } catch (...) {
            // Every failure is said as a message; a stop, thrown on, leaves the load unanswered.
            return [this, error = PictureLoader::failureOf(path)] {
                pictureFailed(std::make_exception_ptr(error));
            };
        }
    });
}

void TForm1::endBusy()
{
    imgLoading->setVisible(false);
    unsetCursor();
    m_loading = false;
}

void TForm1::stopLoading()
{
    m_loads.stop();
    if (m_loading) {
        qCInfo(lcLoading) << "load stopped";
        endBusy();
    }
}

void TForm1::pictureLoaded(const FittedPicture& fitted)
{
    endBusy();
    guarded([&] {
        ImageBorder->SetPicture(fitted.stamp);
        Image->SetPicture(fitted.inset);
        if (m_stampKind) {
            composeKindPreview(); // a picture dropped at step 1 or 2
        } else {
            TCanvas& preview = *Image2->Bitmap().Canvas();
            preview.CopyMode = SRCCOPY;
            preview.CopyRect(stampRect, *fitted.stamp.Canvas(), stampRect);
            Image2->Invalidate();
        }
        Image2->setVisible(true);
        m_hasPicture = true;
        SkipNextDrag = true;
        qCInfo(lcLoading) << "loaded" << fitted.size;
    });
}

void TForm1::pictureFailed(const std::exception_ptr& error)
{
    endBusy();
    guarded([&] { std::rethrow_exception(error); });
}

} // namespace quoralis
