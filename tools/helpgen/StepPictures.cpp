#include "tools/helpgen/StepPictures.h"

#include "app/TForm1.h"
#include "caption/TColorCombo.h"
#include "platform/ColorDialogRunner.h"
#include "platform/ConfirmDialogRunner.h"
#include "platform/FileDialogRunner.h"
#include "platform/PrintDialogRunner.h"
#include "platform/TEdit.h"
#include "platform/TRxSlider.h"

#include <QCoreApplication>
#include <QPainter>

#include <cstdio>

namespace quoralis::helpgen {

namespace {

// The desktop as the pictures need it: the open dialog answers with the sample photo, nothing
// else is asked, and an error is remembered.
struct StandInDesktop : FileDialogRunner,
                        ColorDialogRunner,
                        ConfirmDialogRunner,
                        DocumentOpener,
                        FileManager,
                        PointerState,
                        ErrorReporter,
                        WindowSystem,
                        PrintDialogRunner {
    explicit StandInDesktop(QString photo) : photoPath(std::move(photo)) {}

    QString run(const TFileDialog&) override { return photoPath; }
    std::optional<TColor> run(TColor) override { return std::nullopt; }
    bool run(const QString&, const QString&) override { return false; }
    void open(const QString&, std::function<void()>) override {}
    void showFile(const QString&) override {}
    bool leftButtonDown() const override { return false; }
    bool cutsAndPlacesWindows() const override { return true; }
    bool startSystemMove(QWidget&) override { return false; }
    bool run(const Request&, Choices&, const Painter&) override { return false; }
    void showError(const QString& message) override
    {
        std::fprintf(stderr, "quoralis_helpgen: the window reported: %s\n", qPrintable(message));
        failed = true;
    }

    QString photoPath;
    bool failed = false;
    DesktopServices services{*this, *this, *this, *this, *this, *this, *this, *this, *this};
};

QImage snapshot(TForm1& form)
{
    // No text cursor or focus colour, which would depend on the moment of the picture.
    if (QWidget* focused = form.focusWidget())
        focused->clearFocus();
    const QImage window = form.grab().toImage();
    QImage outlined(window.size(), QImage::Format_ARGB32_Premultiplied);
    outlined.fill(Qt::transparent);
    QPainter painter(&outlined);
    painter.setClipRegion(form.windowRgn());
    painter.drawImage(0, 0, window);
    return outlined.copy(form.windowRgn().boundingRect());
}

} // namespace

QList<QImage> StepPictures::render(const QString& photoPath)
{
    StandInDesktop desktop(photoPath);
    TForm1 form(desktop.services);
    form.show();

    QList<QImage> pictures{snapshot(form)};
    form.ImageChooseClick();
    // The picture loads on a thread of its own; its answer comes through the event loop.
    while (form.loading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    form.ImageNextClick();
    pictures << snapshot(form);

    form.ImageNextClick();
    //: The caption of the sample stamp that the help's pictures show, in capitals.
    form.Edit1->SetText(QCoreApplication::translate("HelpPictures", "GREETINGS FROM THE LAKE"));
    form.ScrollBar1->SetValue(18);
    form.ColorBox1->SelectColor(makeColor(245, 254, 2));
    form.ColorBox1Change();
    // Down towards the water, as the caption box's Alt+Shift+Down would.
    for (int i = 0; i < 10; ++i)
        form.Edit1KeyDown(Qt::Key_Down, TShiftState(ssAlt) | ssShift);
    pictures << snapshot(form);

    if (desktop.failed)
        return {};
    return pictures;
}

} // namespace quoralis::helpgen
