#pragma once
// The column of small buttons in the free right-hand part of the pattern
// panel (自訂題目, 題組, 匯出): right of the five-digit panel's last button (it
// ends at x 910) with clear space between, inside the panel's right border (x
// 1019), below the speed slider, above every panel's bottom border.
namespace uf_Tarnby {

struct SideButtons {
    static constexpr double kX = 932;      // 22 clear of 11111 (neighbouring pattern buttons stand 7 apart)
    static constexpr double kWidth = 82;   // ends 5 inside the panel's border
    static constexpr double kHeight = 26;
    static constexpr double kFontSize = 15;
    // The top of the button in a row of the column, the first row 0.
    static constexpr double Y(int row) { return kFirstY + row * (kHeight + kGap); }

private:
    // Three rows fit the one-digit panel (y 105 to 201).
    static constexpr double kFirstY = 109;
    static constexpr double kGap = 4;
};

// The rows, top to bottom.
enum SideButtonRow { kOwnQuestionRow = 0, kQuestionSetRow = 1, kExportRow = 2 };

}  // namespace uf_Tarnby
