#pragma once
// A tool run as its own process to its end: its exit code (-1 when it
// crashed or did not end within the time given) and what it printed. A tool's
// text output ends its lines with "\r\n" on Windows, as Windows' own tools do;
// the tests compare lines, so they read it with "\n".
#include <QProcess>
#include <QStandardPaths>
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
    auto text = [](const QByteArray& bytes) {
        QString s = QString::fromUtf8(bytes);
#ifdef Q_OS_WIN
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
        return s;
    };
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, text(p.readAllStandardOutput()),
            text(p.readAllStandardError())};
}

// The first of poppler's tools, which read the worksheets back, that this
// machine lacks, or an empty name. Linux's setup installs them; Windows has
// none (Wine cannot hand a Windows program's pipes to a Linux one), and the
// checks that need them skip there, saying why.
inline QString MissingPdfTool()
{
    for (const char* tool : {"pdftotext", "pdffonts", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return QString::fromLatin1(tool);
    return {};
}

}  // namespace tarnby::testing
