#include "fitted_caption.h"

#include "platform/fonts.h"

namespace uf_Tarnby {

double FittedCaptionSize(const std::function<double(double size)>& widthAt, double size, double room)
{
    double fitted = size;
    while (fitted > 1 && widthAt(fitted) > room) fitted -= 0.5;
    return fitted;
}

void FitCaption(platform::TLabel& label, double size)
{
    // A label draws at fractional sizes.
    const auto widthAt = [&label](double s) { return platform::TextWidth(label.FontFamily(), s, label.Text()); };
    label.SetFontSize(FittedCaptionSize(widthAt, size, label.Width()));
}

void FitCaption(platform::TButton& button, double size)
{
    // A button's widget has a whole-pixel font: measured as it draws.
    const QString family = QString::fromUtf8(platform::FontNames::StyleDefault);
    const auto widthAt = [&](double s) { return platform::TextWidth(platform::MakeFont(family, s), button.Text()); };
    button.SetFontSize(FittedCaptionSize(widthAt, size, button.Width() - 2 * kButtonCaptionMargin));
}

}  // namespace uf_Tarnby
