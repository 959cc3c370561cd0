#pragma once

#include "convert/TJpegToBmp.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/support/TestData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quoralis::test {

// Converts JPEG files into a BMP file of its own temporary folder.
class JpegToBmpTest : public testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    QString writeJpeg(const QByteArray& bytes)
    {
        const QString jpeg = path(QStringLiteral("in.jpg"));
        writeFile(jpeg, bytes);
        return jpeg;
    }

    // Converts through Execute; returns the error message, "" on success.
    QString convert(const QString& jpegPath)
    {
        TJpegToBmp converter;
        converter.JpegFile = jpegPath;
        converter.BmpFile = bmpPath();
        return errorOf([&] { converter.Execute(); });
    }

    QString bmpPath() const { return path(QStringLiteral("out.bmp")); }
    QImage decoded() const { return readBmp24(readFile(bmpPath())); }

    QTemporaryDir m_folder;
};

} // namespace quoralis::test
