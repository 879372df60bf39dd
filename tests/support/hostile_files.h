#pragma once
// What a hostile machine puts where a file is expected, for the tests of
// saving and opening: a disk that fills up part way (a real small tmpfs when
// the suite may mount one, and everywhere on Linux a file-size limit that
// fails a write past N bytes as a full disk does), and names that are not
// regular files (a pipe, links to a device, to a pipe and to nothing).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <future>

#if defined(__linux__)
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace tarnby::testing {

// Writes bytes to path as a plain file; false when it cannot.
inline bool PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

#if defined(__linux__)

// A 300 KB tmpfs mounted on a temporary folder, then filled to the last byte:
// every later write fails with ENOSPC, as on a teacher's full USB stick.
// Ready() is false where the suite may not mount (not root, no mount).
class FullTmpfs {
public:
    FullTmpfs()
    {
        if (::geteuid() != 0 || !dir_.isValid()) return;
        const QByteArray path = QFile::encodeName(dir_.path());
        if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=300k") != 0) return;
        mounted_ = true;
    }
    ~FullTmpfs()
    {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool Ready() const { return mounted_; }
    QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    // Fills what room is left (call after putting the files the test keeps).
    void Fill() const
    {
        const int fd = ::open(QFile::encodeName(Path(QStringLiteral("fill"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0) return;
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), block.size()) == block.size()) {}
        while (::write(fd, block.constData(), 1) == 1) {}
        ::close(fd);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// While alive, any file this process writes fails past `bytes` (EFBIG), the
// way a full disk fails a write part way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

// A device node of its own in dir (a copy of the null device, made as root),
// so that a saver that wrongly follows a link replaces only this copy, never
// the system's; without root, a pipe stands in for it.
inline QString MakeDevice(const QTemporaryDir& dir, const QString& name)
{
    const QString path = QDir(dir.path()).filePath(name);
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) return path;
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

// In dir: "fifo" (a pipe nobody writes), and links "device-link" (to a
// device node of the folder's own), "fifo-link" and "dangling-link". Their
// names, in that order.
inline QStringList MakeNonFiles(const QTemporaryDir& dir)
{
    const QDir d(dir.path());
    const QString fifo = d.filePath(QStringLiteral("fifo"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile::link(MakeDevice(dir, QStringLiteral("device")), d.filePath(QStringLiteral("device-link")));
    QFile::link(fifo, d.filePath(QStringLiteral("fifo-link")));
    QFile::link(d.filePath(QStringLiteral("nothing")), d.filePath(QStringLiteral("dangling-link")));
    return {fifo, d.filePath(QStringLiteral("device-link")), d.filePath(QStringLiteral("fifo-link")),
            d.filePath(QStringLiteral("dangling-link"))};
}

// Runs f, which may open the pipe at fifo; if f has not returned within a few
// seconds it is blocked there: the pipe is opened for writing to let it go,
// and the test fails instead of hanging.
template <class F>
auto WithPipeGuard(const QString& fifo, F&& f) -> decltype(f())
{
    auto done = std::async(std::launch::async, std::forward<F>(f));
    if (done.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "blocked on the pipe " << fifo.toStdString();
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return done.get();
}

#endif

}  // namespace tarnby::testing
