/*
 * Makes a stamp file in two ways, by driving the form's own click handlers in this process and by
 * running a separate program, and returns the bytes read back. A failed step gives an empty array
 * instead.
 */
#include "tests/app/WindowStamp.h"

#include "app/TForm1.h"
#include "platform/TImage.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestData.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace quoralis::test {

QByteArray makeStampThroughTheWindow(TForm1& form, FakeServices& fake, const QString& photo,
                                     const QString& stamp)
{
    // The answer must be in place before the click, since the handler asks the fake dialog for a
    // path.
    fake.fileDialogs.answers = {photo};
    form.ImageChoose->OnClick(form.ImageChoose);
    // The picture loads off the window's thread; Next waits for it.
    if (!QTest::qWaitFor([&] { return !form.loading(); }, 20000))
        return {};
    form.ImageNext->OnClick(form.ImageNext);
    form.ImageNext->OnClick(form.ImageNext);
    fake.fileDialogs.answers = {stamp};
    form.ImageBottom->OnClick(form.ImageBottom);
    // Still being at another step than 0 after Make counts as failure, even with no error message.
    if (!fake.errors.messages.isEmpty() || form.WizardStep != 0)
        return {};
    return readFile(stamp);
}

QByteArray referenceStamp(const QString& photo, const QString& stamp)
{
    QProcess maker;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    maker.setProcessEnvironment(environment);
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(QStringLiteral(QUORALIS_REFERENCE_STAMP), {photo, stamp});
    // The exit code means something only after a normal exit, so the exit status is tested first.
    // A program that cannot start also ends here.
    if (!maker.waitForFinished(60000) || maker.exitStatus() != QProcess::NormalExit ||
        maker.exitCode() != 0)
        return {};
    return readFile(stamp);
}

} // namespace quoralis::test
