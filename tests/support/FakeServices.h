#pragma once

#include "platform/ColorDialogRunner.h"
#include "platform/ConfirmDialogRunner.h"
#include "platform/DesktopServices.h"
#include "platform/FileDialogRunner.h"
#include "platform/PrintDialogRunner.h"
#include "platform/TFileDialog.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QStringList>

#include <optional>
#include <vector>

namespace quoralis::test {

// Stand-ins for the desktop: dialogs answer from a script, documents and errors are recorded,
// the pointer's left button is whatever the test says, the window system is X11 unless the test
// says otherwise and counts the drags handed to the compositor, and what is printed goes to a
// PDF in memory.
struct FakeServices {
    struct FileDialogs : FileDialogRunner {
        QStringList answers; // the next answer first; an empty string cancels
        std::vector<TFileDialog> shown;
        QString run(const TFileDialog& dialog) override
        {
            shown.push_back(dialog);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        }
    } fileDialogs;

    struct ColorDialogs : ColorDialogRunner {
        std::optional<TColor> answer; // nullopt cancels
        std::vector<TColor> openedOn;
        std::optional<TColor> run(TColor initial) override
        {
            openedOn.push_back(initial);
            return answer;
        }
    } colorDialogs;

    struct Confirmations : ConfirmDialogRunner {
        bool answer = false; // whether the user confirms
        QStringList asked;
        bool run(const QString& question, const QString&) override
        {
            asked << question;
            return answer;
        }
    } confirmations;

    struct Documents : DocumentOpener {
        QStringList opened;
        bool viewerOpens = true; // false: the desktop has no program for the document
        void open(const QString& path, std::function<void()> failed) override
        {
            opened << path;
            if (!viewerOpens && failed)
                failed();
        }
    } documents;

    struct Files : FileManager {
        QStringList shown;
        void showFile(const QString& path) override { shown << path; }
    } fileManager;

    struct Pointer : PointerState {
        bool left = false;
        bool leftButtonDown() const override { return left; }
    } pointer;

    struct Errors : ErrorReporter {
        QStringList messages;
        void showError(const QString& message) override { messages << message; }
    } errors;

    struct Windows : WindowSystem {
        bool cutsAndPlaces = true; // X11; false stands for a Wayland compositor
        int systemMoves = 0;
        bool cutsAndPlacesWindows() const override { return cutsAndPlaces; }
        bool startSystemMove(QWidget&) override
        {
            ++systemMoves;
            return true;
        }
    } windows;

    struct PrintDialogs : PrintDialogRunner {
        std::vector<Request> shown;
        std::optional<Choices> answer; // what the user picks; nullopt keeps what was offered
        bool prints = true;            // false: the user cancels
        QPageLayout page = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        std::vector<Choices> offered;
        QString described; // what the document said of itself
        QByteArray pdf;    // the document, printed to a PDF on the page above
        bool run(const Request& request, Choices& choices, const Painter& paint) override
        {
            shown.push_back(request);
            offered.push_back(choices);
            if (answer)
                choices = *answer;
            if (!prints)
                return false;
            pdf.clear();
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageLayout(page);
            described = paint(writer, choices);
            return true;
        }
    } printDialogs;

    DesktopServices services{fileDialogs, colorDialogs, confirmations, documents,   fileManager,
                             pointer,     errors,       windows,       printDialogs};
};

} // namespace quoralis::test
