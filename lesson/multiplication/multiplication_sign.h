#pragma once
// The sign as the grid and the working lines write it: ×, in the face and
// size of + and −; and every sign a teacher types for it.
#include <QString>

namespace uf_Tarnby {

inline const QString kTimesSign = QString(QChar(0x00D7));

// ×, the x and X that look like it, *, and the full-width ＊, ｘ and Ｘ of a
// Chinese input method.
inline constexpr char16_t kTimesSigns[] = u"\u00D7xX*\uFF0A\uFF58\uFF38";

}  // namespace uf_Tarnby
