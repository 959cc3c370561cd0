#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace quoralis::test {

// A folder of the test's own that the program takes as its temporary folder (TMPDIR) while this
// object lives, so that the test can check that nothing was left behind in it.
class PrivateTemporaryFolder {
public:
    PrivateTemporaryFolder() { qputenv("TMPDIR", m_folder.path().toLocal8Bit()); }
    ~PrivateTemporaryFolder() { qputenv("TMPDIR", m_previous); }
    PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
    PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;

    QString path() const { return m_folder.path(); }
    bool isEmpty() const
    {
        return QDir(m_folder.path())
            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QByteArray m_previous = qgetenv("TMPDIR");
    QTemporaryDir m_folder; // made in the folder the test started with
};

} // namespace quoralis::test
