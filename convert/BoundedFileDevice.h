#pragma once

#include <QIODevice>

#include <cstdint>

namespace quoralis {

// The first `end` bytes of a file already open, as a device for Qt's picture readers, read with
// pread: the reader never sees what lies past the picture's container (Qt's WebP reader takes in
// all it is given), and a file cut short while it is read just ends early.
class BoundedFileDevice : public QIODevice {
public:
    // The descriptor stays owned by the caller and must outlive the device. Opens it for reading.
    BoundedFileDevice(int descriptor, std::uint64_t end);

    bool isSequential() const override { return false; }
    qint64 size() const override { return qint64(m_end); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int m_descriptor;
    std::uint64_t m_end;
};

} // namespace quoralis
