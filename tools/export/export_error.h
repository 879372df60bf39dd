#pragma once
// The two ways an export ends early: an argument that cannot be followed
// (exit 2) and a failure on the way (exit 1). Both carry one line for the user.
#include <QIODevice>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tarnby::exporting {

struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ExportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Why a write to the device failed. A file's buffered data that fails on its
// way to the disk can leave Qt without a reason; the system's is used then.
inline std::string WriteFailure(const QIODevice& device, int savedErrno)
{
    const QString reason = device.errorString();
    if (!reason.isEmpty() && reason != QLatin1String("Unknown error")) return reason.toStdString();
    return savedErrno ? std::strerror(savedErrno) : "the write failed";
}

}  // namespace tarnby::exporting
