#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace quoralis::artgen {

// One drawn picture and the component name its file is called after.
struct NamedPicture {
    QString name;
    QImage image;
};

using PictureList = std::vector<NamedPicture>;

} // namespace quoralis::artgen
