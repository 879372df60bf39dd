#pragma once
// The sign as the grid and the working lines write it: ×, in the face and
// size of + and −.
#include <QString>

namespace uf_Tarnby {

inline const QString kTimesSign = QString(QChar(0x00D7));

}  // namespace uf_Tarnby
