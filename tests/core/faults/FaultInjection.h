#pragma once

#include <QFile>
#include <QString>
#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fingrove::test {

// A full disk for as long as it lives: no file of this process may grow past
// `bytes` (writes beyond fail with EFBIG, as on a full disk, instead of the
// signal the kernel would send). Reading is not touched.
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes = 4)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A folder the program may read but not write, for as long as this lives. The
// superuser may write anywhere, so when the tests run as root this thread's
// file-system user becomes "nobody" meanwhile (which drops the superuser's
// right to override permissions); the folders above `folder` must then be open
// to others and to the group (the file-system group stays the superuser's),
// which `openAbove` (the test's scratch folder) is made.
class NoAccess {
public:
    NoAccess(const QString& folder, const QString& openAbove) : m_folder(folder)
    {
        QFile::setPermissions(openAbove, Open);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (geteuid() == 0) {
            setfsuid(Nobody);
            m_switched = true;
        }
    }
    ~NoAccess()
    {
        if (m_switched)
            setfsuid(0);
        QFile::setPermissions(m_folder, Open | QFileDevice::WriteOwner);
    }
    NoAccess(const NoAccess&) = delete;
    NoAccess& operator=(const NoAccess&) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    static constexpr QFileDevice::Permissions Open =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
        QFileDevice::ExeOther;
    QString m_folder;
    bool m_switched = false;
};

} // namespace fingrove::test
