#pragma once

#include <QByteArray>
#include <QString>

namespace quoralis {
class TForm1;
} // namespace quoralis

namespace quoralis::test {

struct FakeServices;

// A stamp made through the window as a user makes one, with the desktop's dialogs answered by the
// stand-ins: the photo chosen, Next twice (the white-border stamp, the caption as it starts), and
// Make. The bytes of the file written; none when something failed.
QByteArray makeStampThroughTheWindow(TForm1& form, FakeServices& fake, const QString& photo,
                                     const QString& stamp);

// The same stamp made by a process of its own on the offscreen platform at scale 1: every other
// platform and scale must give these bytes.
QByteArray referenceStamp(const QString& photo, const QString& stamp);

} // namespace quoralis::test
