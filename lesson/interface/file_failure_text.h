#pragma once
// Why a file could not be written, told to the teacher: short and plain, in
// the interface's language.
#include "platform/safe_files.h"

#include <QString>

namespace uf_Tarnby {

QString DescribeFileFailure(const platform::FileFailure& failure);

}  // namespace uf_Tarnby
