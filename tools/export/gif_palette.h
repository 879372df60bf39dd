#pragma once
// The GIF's palette filters: palettegen picks the 256 colours the whole
// lesson needs, paletteuse maps each frame to them. The benchmark's floor
// (FFmpeg's own two-pass GIF) uses the same.
namespace tarnby::exporting {

inline constexpr char kPaletteGen[] = "palettegen=reserve_transparent=0";
// Only the part of a frame that changed is mapped again, so still parts stay
// the same pixels from frame to frame and cost nothing.
inline constexpr char kPaletteUse[] = "paletteuse=dither=bayer:bayer_scale=4:diff_mode=rectangle";

}  // namespace tarnby::exporting
