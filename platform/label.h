#pragma once
// A text in a box: font family and fractional size, colour, alignment, line
// breaks. The control's opacity is folded into the text colour rather than set
// on the painter, which keeps text on Qt's fast drawing path.
#include "control.h"
#include "fonts.h"
#include "pixel_cache.h"

#include <QImage>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

enum class TTextAlign { Center, Leading, Trailing };

// Which text settings come from the style rather than the label itself.
enum TStyledSetting : std::uint8_t {
    ssFamily = 1, ssSize = 2, ssStyle = 4, ssFontColor = 8,
};
using TStyledSettings = std::uint8_t;
inline constexpr TStyledSettings kAllStyledSettings = ssFamily | ssSize | ssStyle | ssFontColor;

class TLabel : public TControl {
public:
    static constexpr double kStyleFontSize = 12.0;

    explicit TLabel(TComponent* owner);

    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    const QString& FontFamily() const { return family_; }
    void SetFontFamily(const QString& family);
    double FontSize() const { return size_; }
    void SetFontSize(double size);
    TAlphaColor FontColor() const { return color_; }
    void SetFontColor(TAlphaColor color);
    TStyledSettings StyledSettings() const { return styled_; }
    void SetStyledSettings(TStyledSettings s);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    TTextAlign HorzAlign() const { return horz_; }
    void SetHorzAlign(TTextAlign a);
    TTextAlign VertAlign() const { return vert_; }
    void SetVertAlign(TTextAlign a);

    // What is drawn, after the style has had its say.
    QString EffectiveFamily() const;
    double EffectiveSize() const;
    TAlphaColor EffectiveColor() const;

    double GetAnimated(TAnimatedProperty p) const override;
    void SetAnimated(TAnimatedProperty p, double value) override;
    void Paint(QPainter& painter) override;
    bool CutsExactly() const override { return true; }  // glyphs and pixel copies
    QRectF PaintBounds() const override;
    // Where the text is drawn, in the label's units (it may spill over the box).
    const QRectF& TextRect() const;

private:
    struct Halo {
        TAlphaColor color;
        double softness;
        double size;        // the font size it was drawn for
        double pixelScale;  // device pixels per unit it was drawn at
        QImage image;       // in device pixels
        QPointF origin;     // its top-left corner, in the label's units
    };
    int DrawFlags() const;
    void TextChanged();
    void UpdateTextBounds();
    void SizeChanged() override { UpdateTextBounds(); }
    void FitToText();
    double HaloMargin() const;
    const Halo& HaloFor(TAlphaColor color, double softness, double pixelScale, int dpi);

    QString text_;
    QString shownText_;  // line breaks normalised
    QString family_ = QString::fromUtf8(FontNames::StyleDefault);
    double size_ = kStyleFontSize;
    TAlphaColor color_ = TAlphaColors::Black;
    TStyledSettings styled_ = kAllStyledSettings;
    bool autoSize_ = false;
    bool wordWrap_ = true;
    TTextAlign horz_ = TTextAlign::Leading;
    TTextAlign vert_ = TTextAlign::Center;
    std::vector<Halo> halos_;
    KeptTextLayout keptText_;  // the text shaped and laid out once, drawn every frame
    KeptTextLayout haloText_;  // the same for the halo's thirteen copies
    // Where the text is drawn (it may spill over the box); none until measured.
    mutable std::optional<QRectF> textBounds_;
    QRectF seenBounds_;  // the text's bounds the scene last knew of
    // The text as last drawn, in device pixels: large glyphs (a projector's
    // digits) are filled as outlines, which costs more than copying them.
    struct DrawnText {
        QString text, family;
        double size = 0;
        QRectF box;
        int flags = 0, dpi = 0;
        TAlphaColor color = 0;
        bool operator==(const DrawnText&) const = default;
    };
    DrawnText drawnText_;
    PixelCache textPixels_;

};

}  // namespace platform
