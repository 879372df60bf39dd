#pragma once
// Helpers for running the program under a real display server (a Wayland
// compositor, an X server with a window manager) as separate processes:
// waiting on a condition with a deadline, and processes ended when the test is.
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>

namespace tarnby::testing {

// Polls `done` until it holds or the deadline passes; whether it held.
inline bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}

// A program on in the background: asked to end (and then killed) when freed.
class Background {
public:
    Background(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
               const QString& folder = {})
    {
        process_.setProcessEnvironment(env);
        if (!folder.isEmpty()) process_.setWorkingDirectory(folder);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(program, arguments);
        process_.waitForStarted(10000);
    }
    ~Background()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool Running() { return process_.state() == QProcess::Running && !process_.waitForFinished(0); }
    // Whether it has ended, or ends within the time given.
    bool Ends(int timeoutMs) { return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs); }
    QString Output() { return QString::fromLocal8Bit(process_.readAll()); }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};

// A program run to its end within the time given: its exit code (-1 when it
// did not end or crashed) and what it printed.
struct Finished {
    int exitCode = -1;
    QString out;
};
inline Finished RunToEnd(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                         const QString& folder = {}, int timeoutMs = 10000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

inline bool Installed(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

// The share of an image's pixels that pass `test`.
inline double Share(const QImage& image, const std::function<bool(QRgb)>& test)
{
    if (image.isNull()) return 0;
    long long n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) ++n;
    return double(n) / (double(image.width()) * image.height());
}

}  // namespace tarnby::testing
