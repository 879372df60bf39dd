#pragma once
// A pattern button of an operation's digit-count panels: where it stands and
// the pattern it says. A pattern has one character per column, the highest
// column first; "1" marks a column at work (one that carries or borrows).
namespace uf_Tarnby {

// Every button is this wide; one stands this high in a group of several, or
// the taller height standing alone.
inline constexpr int kPatternButtonWidth = 57;
inline constexpr int kPatternButtonHeight = 22;
inline constexpr int kPatternButtonAloneHeight = 46;

struct TPatternButtonPlace {
    int panel;  // 0 = one digit ... 4 = five digits
    int x, y, width, height;
    const char* pattern;
    // A button that is no column pattern says what it draws in words (context
    // "PatternButton") and has a hint of its own (context "CarryHint"); a
    // column pattern's caption is the pattern and its hint names its columns.
    const char* caption = nullptr;
    const char* hint = nullptr;
};

}  // namespace uf_Tarnby
