#pragma once
// Where a worksheet's questions go: how many across, how many down, how big
// the exercise-book boxes are and how many pages that takes. The boxes are as
// big as the page allows, within bounds a child's pencil and a teacher's eye
// want, and the rows spread down the page instead of bunching at its top.
// Lengths are in tenths of a millimetre on an upright A4 page.

namespace uf_Tarnby {

namespace worksheet_page {
inline constexpr double kWidth = 2100;
inline constexpr double kHeight = 2970;
inline constexpr double kMargin = 150;
inline constexpr double kHeadingHeight = 260;  // title, the name line and the rule under them
inline constexpr double kFooterHeight = 60;    // the page number
inline constexpr double kUsableWidth = kWidth - 2 * kMargin;
inline constexpr double kUsableHeight = kHeight - 2 * kMargin - kHeadingHeight - kFooterHeight;
}  // namespace worksheet_page

// A question's parts, in boxes: its number above the rows of boxes (three:
// two numbers and the answer; a subtraction has a row for the borrow marks
// above them), and the least clear room below it and beside it.
inline constexpr double kNumberBoxes = 0.75;
inline constexpr double kGapBelowBoxes = 0.8;
inline constexpr double kGapBesideBoxes = 0.8;
inline constexpr int kQuestionRows = 3;
constexpr double QuestionBoxesHigh(int rows) { return kNumberBoxes + rows + kGapBelowBoxes; }
inline constexpr double kQuestionBoxesHigh = QuestionBoxesHigh(kQuestionRows);

struct TBoxRange {
    double smallest, largest;
};
// Pupils write in 8 to 12 mm squares; the key is for the teacher, compact.
inline constexpr TBoxRange kPupilBoxes{80, 120};
inline constexpr TBoxRange kKeyBoxes{50, 75};

struct TSheetLayout {
    int pages = 1;
    int perPage = 1;
    int across = 1;     // questions side by side
    int down = 1;       // rows of questions on a full page
    double box = 0;     // a box's side
    double rowPitch = 0;     // from one row of questions to the next
    double columnPitch = 0;  // from one column of questions to the next
};

// `count` questions, each `boxesWide` boxes across (the widest digit count
// and one more, for "+" and the sum's leading digit) and `rows` rows of boxes high.
TSheetLayout LayOutQuestions(int count, int boxesWide, TBoxRange boxes, int rows = kQuestionRows);

}  // namespace uf_Tarnby
