#pragma once

#include <QImage>

namespace quoralis::helpgen {

// The photo the help's pictures show in the stamp: a lake under hills and a setting sun, drawn
// the same way on every machine.
class SamplePhoto {
public:
    static QImage draw();
};

} // namespace quoralis::helpgen
