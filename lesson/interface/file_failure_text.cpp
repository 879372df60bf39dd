/*
 * Turns the kind of a failed write into one translated sentence for the teacher, or an empty
 * string when nothing failed.
 */
#include "file_failure_text.h"

#include "lesson/interface/interface_text.h"

namespace uf_Tarnby {

QString DescribeFileFailure(const platform::FileFailure& failure)
{
    using Kind = platform::FileFailure::Kind;
    switch (failure.kind) {
    case Kind::None: return {};
    case Kind::NotAFile: return Tr("FileFailure", "這個名稱不是一般的檔案（是資料夾、裝置、管道或連結），不會取代它。");
    case Kind::DiskFull: return Tr("FileFailure", "磁碟已滿。");
    case Kind::Denied: return Tr("FileFailure", "沒有權限寫入這個位置。");
    case Kind::NoFolder: return Tr("FileFailure", "找不到這個資料夾。");
    // Leaves the switch for the general message below, which quotes the system's reason if there
    // is one.
    case Kind::Other: break;
    }
    // The system's own words, for whoever helps the teacher.
    return failure.reason.isEmpty() ? Tr("FileFailure", "無法寫入這個位置。")
                                    : Tr("FileFailure", "無法寫入這個位置（%1）。").arg(failure.reason);
}

}  // namespace uf_Tarnby
