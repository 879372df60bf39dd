#pragma once
// Captions of controls whose size the window's design fixes, in any language:
// a caption longer than its room (English often is) is written smaller, never
// larger than the size the design gives it.
#include "platform/label.h"
#include "platform/widgets.h"

#include <functional>

namespace uf_Tarnby {

// Room a button keeps at each end of its caption: the style's frame and air,
// so a caption never fills its button.
inline constexpr double kButtonCaptionMargin = 6;

// `size`, or the largest size below it (in half pixels) at which the caption,
// as `widthAt` measures it at a size, fits `room` pixels across.
double FittedCaptionSize(const std::function<double(double size)>& widthAt, double size, double room);
// The label's or button's caption, as it now reads, at `size` or smaller.
void FitCaption(platform::TLabel& label, double size);
void FitCaption(platform::TButton& button, double size);

}  // namespace uf_Tarnby
