// Dropping a picture file on the window, at any step, over any component.
#include "platform/TEdit.h"
#include "raster/AppError.h"
#include "raster/BmpEncoder.h"
#include "tests/app/FormFixture.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

namespace quoralis::test {
namespace {

// Plays a drop as two events sent straight to a component, with the files to drop kept in a folder
// of the test's own.
class DropTest : public FormFixture {
protected:
    QTemporaryDir folder;

    QString file(const QString& name, const TBitmap& picture)
    {
        const QString path = folder.filePath(name);
        writeFile(path, BmpEncoder::encode(picture));
        return path;
    }

    // Drags the data over a component and drops it there, as the window system delivers it;
    // whether the component showed that it takes the drop.
    bool drop(QWidget* over, const QList<QUrl>& urls, const QString& text = {})
    {
        // The events only point to the data, so it has to stay alive until both have been handled.
        QMimeData data;
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(text);
        const QPointF at(over->width() / 2, over->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(over, &enter);
        // Only the answer to the enter event is reported. The drop below is sent even after a
        // refusal, so the refused cases also show that a drop by itself loads nothing.
        const bool accepted = enter.isAccepted();
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(over, &dropped);
        QCoreApplication::processEvents(); // the load starts once the drop has finished
        // Returns at once when no load began. A timeout records a failure but leaves only
        // waitForLoad, so drop still gives its answer.
        waitForLoad();
        return accepted;
    }
};

TEST_F(DropTest, APictureDroppedAtAnyStepLoadsAndTheStepStays)
{
    // A picture of 580 × 330 comes through the fit unchanged, so the preview can be compared with
    // the bitmap that was written.
    const TBitmap first = patternBitmap(580, 330);
    EXPECT_TRUE(drop(form.get(), {QUrl::fromLocalFile(file("first.bmp", first))}));
    EXPECT_TRUE(fake.errors.messages.isEmpty());
    EXPECT_EQ(form->WizardStep, 0);
    EXPECT_EQ(form->Image2->picture(), first);
    EXPECT_TRUE(form->Image2->Visible());
    EXPECT_FALSE(form->loading());

    // At step 2 the preview shows the new picture in the chosen kind of stamp, the caption kept.
    next();
    form->bleedRbClick();
    next();
    form->Edit1->setText("Greetings");
    const TBitmap second = patternBitmap(1000, 568);
    EXPECT_TRUE(drop(form->Edit1, {QUrl::fromLocalFile(file("second.bmp", second))}));
    EXPECT_EQ(form->WizardStep, 2);
    EXPECT_EQ(form->stampKind(), StampKind::Bleed);
    EXPECT_EQ(form->Edit1->Text(), "Greetings");
    EXPECT_NE(form->ImageBorder->picture(), first);
    // Kept before the preview is composed again: had the drop left a preview of the other kind,
    // the fresh one would not match it.
    const TBitmap shown = form->Image2->picture();
    form->bleedRbClick(); // composes the preview of the kind afresh
    EXPECT_EQ(form->Image2->picture(), shown);
}

TEST_F(DropTest, AnythingButOnePictureFileIsRefused)
{
    const TBitmap first = patternBitmap(580, 330);
    // A picture that loads by itself, so the row with two files is refused for their number and
    // not for what is in them.
    const QUrl picture = QUrl::fromLocalFile(file("photo.bmp", first));
    writeFile(folder.filePath("notes.txt"), "text");
    const QString caption = form->Edit1->Text();
    const struct {
        const char* name;
        QList<QUrl> urls;
        QString text;
    } refused[] = {
        {"two files", {picture, QUrl::fromLocalFile(file("other.bmp", first))}, {}},
        {"a web address", {QUrl("https://example.org/photo.jpg")}, {}},
        {"text", {}, "photo.bmp"},
        {"a file no reader takes", {QUrl::fromLocalFile(folder.filePath("notes.txt"))}, {}},
        {"a file that is not there", {QUrl::fromLocalFile(folder.filePath("gone.bmp"))}, {}},
    };
    for (const auto& r : refused) {
        // The caption box is tried as well as the window because a text field can take dropped
        // text by itself, which the caption check at the end would show.
        for (QWidget* over :
             {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->Edit1)})
            EXPECT_FALSE(drop(over, r.urls, r.text)) << r.name;
        EXPECT_FALSE(form->Image2->Visible()) << r.name;
    }
    EXPECT_EQ(form->Edit1->Text(), caption);
    EXPECT_TRUE(fake.errors.messages.isEmpty());
}

TEST_F(DropTest, AFileWhoseNameIsNotUtf8LoadsAndAFolderIsNamed)
{
    // An old name in Latin-1, "café.bmp", which the drop carries as the bytes of its name.
    const TBitmap picture = patternBitmap(580, 330);
    const QByteArray name = QFile::encodeName(folder.path()) + "/caf\xE9.bmp";
    QFile written;
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(descriptor, 0);
    ASSERT_TRUE(written.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    written.write(BmpEncoder::encode(picture));
    written.close();
    const QUrl url = QUrl::fromEncoded("file://" + name.toPercentEncoding("/"));
    EXPECT_TRUE(drop(form.get(), {url}));
    EXPECT_TRUE(fake.errors.messages.isEmpty()) << fake.errors.messages.join("\n").toStdString();
    EXPECT_EQ(form->Image2->picture(), picture);

    EXPECT_TRUE(drop(form.get(), {QUrl::fromLocalFile(folder.path())}));
    EXPECT_EQ(fake.errors.messages,
              QStringList(AppError::folderNotPicture(folder.path()).message()));
    // Qt lists no name that is not UTF-8, so the temporary folder cannot remove it.
    EXPECT_EQ(::unlink(name.constData()), 0);
}

TEST_F(DropTest, ADroppedFileThatCannotBeReadShowsTheMessage)
{
    // The extension gets the file past the drop; its 19 bytes then end inside the headers of a
    // bitmap, which take 14 bytes and at least 12 more.
    writeFile(folder.filePath("broken.bmp"), "BM but nothing more");
    EXPECT_TRUE(drop(form.get(), {QUrl::fromLocalFile(folder.filePath("broken.bmp"))}));
    EXPECT_EQ(fake.errors.messages, QStringList("Bitmap image is not valid"));
    EXPECT_FALSE(form->loading());
}

} // namespace
} // namespace quoralis::test
