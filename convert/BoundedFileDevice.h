#pragma once

#include <QIODevice>

#include <cstdint>
#include <vector>

namespace quoralis {

// The first `end` bytes of a file already open, as a device for Qt's picture readers, read with
// pread: the reader never sees what lies past the picture's container (Qt's WebP reader takes in
// all it is given), and a file cut short while it is read just ends early. Reads go through a
// window of the file's bytes of its own, so that a reader taking a million tiny chunks one by one
// (libpng) does not make a system call for each.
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
    // pread at `at`, again when a signal interrupts it; -1 for a failing read.
    qint64 readFile(char* data, std::size_t count, std::uint64_t at) const;

    int m_descriptor;
    std::uint64_t m_end;
    std::vector<char> m_window; // the file's bytes from m_windowStart
    std::uint64_t m_windowStart = 0;
};

} // namespace quoralis
