#pragma once
// What every operation's walkthrough records the same way: labels through one
// recorder (copies that glow, glide, shrink and change colour), the column's
// highlight, and the closing answer statement under the formula, underlined
// twice. An operation's own walkthrough is the order and place of its steps.
#include "lesson/window/uf_Tarnby.h"

#include <QPointF>
#include <vector>

namespace uf_Tarnby::column_method {

inline constexpr double kLabelDuration = 1.8;
inline constexpr double kLongGlow = 2.8;

// Where a walkthrough records and what it records with: the window's grid,
// its timeline and sizes. It notes its parts' ends in `phases`.
struct TWalkthroughStage {
    TfAnimation& timeline;
    TControl* panel;  // the grid; its width is read as the walkthrough goes
    double fontSize;
    double digitNudge;  // how far the working's characters stand off their places
    QString answerFont;
    TWalkthroughPhases& phases;
};

// Records through the timeline and hands back what the call made, or nothing
// when the table had no room left.
class WalkthroughRecorder {
public:
    WalkthroughRecorder(TfAnimation& timeline, TControl* panel, QString workingFont);

    TfAnimation& Timeline() { return timeline_; }
    TControl* Panel() const { return panel_; }
    TLabel* Label(const QString& text, double left, double top, double start, double size, TAlphaColor color);
    TLabel* Label(const QString& text, double left, double top, double start, double size, TAlphaColor color,
                  const QString& font);
    int LastLabelJob() const { return lastLabelJob_; }
    int Glow(TLabel* label, double start, double duration = kLabelDuration);
    // Steps a fresh copy a little off the digit it stands over.
    void Nudge(TControl* c, double start);
    void Move(TControl* c, double left, double top, double start, double duration);
    void Size(TControl* c, double size, double start, double duration);
    void Colour(TControl* c, TAlphaColor color, double start, double duration);

private:
    TfAnimation& timeline_;
    TControl* panel_;
    QString workingFont_;
    int lastLabelJob_ = 0;
};

// A red copy of a value the column form shows steps off it and, two seconds
// on, glides to its place in the working, shrinking to the working's size.
// Its label job is noted in `working` (faded at the column's end).
TLabel* RecordCopyToWorking(WalkthroughRecorder& rec, std::vector<int>& working, const QString& text, QPointF from,
                            double size, QPointF to, double workingSize, double start);
// The operation's sign, written a second on where the column form shows it,
// glows and glides with the lower number's digit to its place in the working.
void RecordSignToWorking(WalkthroughRecorder& rec, std::vector<int>& working, const QString& sign, QPointF at,
                         double size, QPointF to, double workingSize, double start);

// The column's highlight: translucent, behind the digits, shown at once when
// due; nothing when the table had no room.
TRectangle* RecordHighlight(TfAnimation& timeline, TControl* panel, double left, double top, double width,
                            double height, double start);

// The end of a column: its working (label jobs) fades from `hideAt`, and the
// column ends `length` later on the schedule, noted in `phases` with its last job.
void EndColumn(WalkthroughRecorder& rec, std::vector<int>& working, double hideAt, double length,
               TWalkthroughPhases& phases);

// Where the closing statement stands: the "=" and the answer on one row of the
// grid's left part, the two underlines under it, and the rule across the grid
// that closes the exercise.
struct TClosingRows {
    double statementTop, firstUnderline, secondUnderline, rule;
};

// The closing statement, from the schedule's present time: the highlight goes,
// "=" appears, the answer's digits glide from the column form to the
// statement, and it is underlined twice. Notes its end in `phases`.
void RecordClosingStatement(WalkthroughRecorder& rec, TRectangle* highlight, const QString& answer,
                            const QString& answerFont, double width, const TClosingRows& rows,
                            TWalkthroughPhases& phases);

}  // namespace uf_Tarnby::column_method
