#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace quoralis::helpgen {

// Pictures of the real window at each wizard step, made offscreen with stand-in desktop services:
// the window as it opens; with the sample photo in a white-border stamp; with a caption over it.
// Outside the window's outline the pictures are transparent.
class StepPictures {
public:
    // The three pictures, or none when the window reported an error on the way.
    static QList<QImage> render(const QString& photoPath);
};

} // namespace quoralis::helpgen
