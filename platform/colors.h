#pragma once
// 32-bit ARGB colours and the named colours the program uses.
#include <QColor>
#include <cstdint>

namespace platform {

using TAlphaColor = std::uint32_t;

namespace TAlphaColors {
inline constexpr TAlphaColor Null = 0x00000000;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
inline constexpr TAlphaColor Black = 0xFF000000;
inline constexpr TAlphaColor Red = 0xFFFF0000;
inline constexpr TAlphaColor Blue = 0xFF0000FF;
inline constexpr TAlphaColor Navy = 0xFF000080;
inline constexpr TAlphaColor Aqua = 0xFF00FFFF;
inline constexpr TAlphaColor Gold = 0xFFFFD700;
inline constexpr TAlphaColor Yellow = 0xFFFFFF00;
inline constexpr TAlphaColor Skyblue = 0xFF87CEEB;
inline constexpr TAlphaColor Steelblue = 0xFF4682B4;
inline constexpr TAlphaColor LightSteelblue = 0xFFB0C4DE;
inline constexpr TAlphaColor LightGrey = 0xFFCCCCCC;
}  // namespace TAlphaColors

// The colour with its alpha multiplied by an opacity in [0, 1].
inline QColor ToQColor(TAlphaColor c, double opacity = 1.0)
{
    QColor q = QColor::fromRgba(c);
    if (opacity < 1.0) q.setAlphaF(float(q.alphaF() * (opacity > 0.0 ? opacity : 0.0)));
    return q;
}

}  // namespace platform
