#pragma once
// The two ways an export ends early: an argument that cannot be followed
// (exit 2) and a failure on the way (exit 1). Both carry one line for the user.
#include "platform/safe_files.h"

#include <QIODevice>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tarnby::exporting {

struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A failure carries its kind (a full disk, no permission, ...), which the
// window words in Chinese.
struct ExportError : std::runtime_error {
    using Kind = platform::FileFailure::Kind;
    explicit ExportError(const std::string& what, Kind failureKind = Kind::Other)
        : std::runtime_error(what), kind(failureKind)
    {
    }
    Kind kind;
};

// Why a write to the device failed. A file's buffered data that fails on its
// way to the disk can leave Qt without a reason; the system's is used then.
inline std::string WriteFailure(const QIODevice& device, int savedErrno)
{
    const QString reason = device.errorString();
    if (!reason.isEmpty() && reason != QLatin1String("Unknown error")) return reason.toStdString();
    return savedErrno ? std::strerror(savedErrno) : "the write failed";
}

// The same, as the error to throw.
inline ExportError WriteError(const QIODevice& device, int savedErrno)
{
    const std::string reason = WriteFailure(device, savedErrno);
    return ExportError(reason, platform::FileFailure::FromSystemError(savedErrno, QString::fromStdString(reason)).kind);
}

}  // namespace tarnby::exporting
