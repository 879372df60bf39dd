#include "strip_mark.h"

namespace tarnby {

namespace {
constexpr double kGapToStrip = 4;  // the strip's own mark room follows, so the track stands clear
// Read from the back of a room, yet no taller than the show-working button beside it.
constexpr double kFontSize = 22;
}  // namespace

StripMark::StripMark(uf_Tarnby::TfMain& main, ProgressStrip& strip) : strip_(strip)
{
    // A quiet mark in the strip's colour, not part of the working: small, no glow.
    label_ = new platform::TLabel(&main);
    label_->SetParent(&main);
    label_->SetStyledSettings(platform::ssStyle);
    label_->SetFontFamily(QString::fromUtf8(platform::FontNames::InkFree));
    label_->SetFontSize(kFontSize);
    label_->SetFontColor(platform::TAlphaColors::Steelblue);
    label_->SetHorzAlign(platform::TTextAlign::Leading);
    label_->SetWordWrap(false);
    label_->SetAutoSize(true);  // as wide as "3 / 6" or "12 / 200": the strip starts after it
    label_->SetVisible(false);
}

void StripMark::Show(const QString& text)
{
    label_->SetText(text);
    label_->SetVisible(true);
    const double room = label_->Width() + kGapToStrip;
    strip_.SetLeadingSpace(room);
    // Where the strip would start without it (the grid's left edge, or right
    // of the logo under a tall grid), on the strip's line.
    label_->SetPosition(strip_.X() - room, strip_.Y() + (strip_.Height() - label_->Height()) / 2);
}

void StripMark::Hide()
{
    label_->SetVisible(false);
    strip_.SetLeadingSpace(0);
}

}  // namespace tarnby
