#pragma once
// A tool run as its own process to its end: its exit code (-1 when it
// crashed or did not end within the time given) and what it printed.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tarnby::testing {

struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

inline ToolRun Tool(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace tarnby::testing
