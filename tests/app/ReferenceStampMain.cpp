// Makes the reference stamp: quoralis_reference_stamp <photo> <stamp file>, on the platform and
// at the scale its environment names.
#include "app/TForm1.h"
#include "tests/app/WindowStamp.h"
#include "tests/support/FakeServices.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: quoralis_reference_stamp <photo> <stamp file>\n");
        return 2;
    }
    quoralis::test::FakeServices fake;
    quoralis::TForm1 form(fake.services);
    const QByteArray stamp =
        quoralis::test::makeStampThroughTheWindow(form, fake, arguments.at(1), arguments.at(2));
    if (stamp.isEmpty()) {
        std::fprintf(stderr, "quoralis_reference_stamp: no stamp: %s\n",
                     qPrintable(fake.errors.messages.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
