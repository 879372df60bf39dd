#pragma once
// A short mark at the left of the progress strip ("3 / 6", 「題組完成」): a
// quiet label in the strip's colour, on the strip's line, the strip starting
// after it, so the focus view shows it too.
#include "progress_strip.h"

namespace tarnby {

class StripMark {
public:
    StripMark(uf_Tarnby::TfMain& main, ProgressStrip& strip);

    void Show(const QString& text);
    void Hide();
    platform::TLabel* Label() const { return label_; }

private:
    ProgressStrip& strip_;
    platform::TLabel* label_;
};

}  // namespace tarnby
