/*
 * Turns the common steps of a written working into timed jobs on the timeline. WalkthroughRecorder
 * makes the labels and remembers the latest label's job number, which the copy and sign helpers
 * add to the caller's working list. EndColumn then fades the labels on that list, empties it and
 * notes where the column ends; the closing statement is recorded from wherever the schedule then
 * stands. A label that could not be made is a null pointer, which the recorder's effects skip, so
 * callers can chain steps without checking.
 */
#include "walkthrough_parts.h"

#include <algorithm>

namespace uf_Tarnby::column_method {

using namespace uf_AnimationEffect;

namespace {
constexpr double kShift = 3;  // px a fresh copy steps off the digit it copies
constexpr double kHighlightOpacity = 0.2;
const QString kEquals = QStringLiteral("=");
}  // namespace

WalkthroughRecorder::WalkthroughRecorder(TfAnimation& timeline, TControl* panel, QString workingFont)
    : timeline_(timeline), panel_(panel), workingFont_(std::move(workingFont))
{
}

TLabel* WalkthroughRecorder::Label(const QString& text, double left, double top, double start, double size,
                                   TAlphaColor color)
{
    return Label(text, left, top, start, size, color, workingFont_);
}

TLabel* WalkthroughRecorder::Label(const QString& text, double left, double top, double start, double size,
                                   TAlphaColor color, const QString& font)
{
    // Overwritten on every call, also with 0 on failure, so a caller noting the job afterwards
    // cannot pick up an earlier label's number. The same number indexes Animation_Label.
    lastLabelJob_ = timeline_.Create_Label_Animation(panel_, left, top, start, kLabelDuration, text, font, size,
                                                     color, BoxSize, BoxSize, TTextAlign::Center, TTextAlign::Center);
    return lastLabelJob_ ? Animation_Label[lastLabelJob_] : nullptr;
}

int WalkthroughRecorder::Glow(TLabel* label, double start, double duration)
{
    if (!label) return 0;
    return timeline_.AddGlowEffect(label, TAlphaColors::Gold, start, duration);
}

void WalkthroughRecorder::Nudge(TControl* c, double start)
{
    // The target is worked out from where the control stands when this is recorded, not when it
    // plays: a label at (100, 40) is sent to (103, 43). Move takes absolute places, so the offset
    // does not carry over into later steps.
    if (c) timeline_.MoveXY_ExistLabelAnimation(c, c->X() + kShift, c->Y() + kShift, start, 0.8);
}

void WalkthroughRecorder::Move(TControl* c, double left, double top, double start, double duration)
{
    if (c) timeline_.MoveXY_ExistLabelAnimation(c, left, top, start, duration);
}

void WalkthroughRecorder::Size(TControl* c, double size, double start, double duration)
{
    if (c) timeline_.ChangeLabelSize(c, size, start, duration);
}

void WalkthroughRecorder::Colour(TControl* c, TAlphaColor color, double start, double duration)
{
    if (c) timeline_.ChangeLabelColor(c, color, start, duration);
}

namespace {
void NoteWorking(const WalkthroughRecorder& rec, std::vector<int>& working)
{
    if (rec.LastLabelJob()) working.push_back(rec.LastLabelJob());
}
}  // namespace

// The nudge runs from start + 0.1 to start + 0.9 and is over before the glide begins at start +
// 2.0; moving and shrinking then share one span, ending at start + 3.8. The glow is left to the
// caller, and the returned copy may be null.
TLabel* RecordCopyToWorking(WalkthroughRecorder& rec, std::vector<int>& working, const QString& text, QPointF from,
                            double size, QPointF to, double workingSize, double start)
{
    TLabel* copy = rec.Label(text, from.x(), from.y(), start, size, TAlphaColors::Red);
    NoteWorking(rec, working);
    rec.Nudge(copy, start + 0.1);
    rec.Move(copy, to.x(), to.y(), start + 2.0, kLabelDuration);
    rec.Size(copy, workingSize, start + 2.0, kLabelDuration);
    return copy;
}

// Given the same start as a RecordCopyToWorking call, the sign appears a second after that copy
// but glides at the same moment, start + 2.0, so both arrive together.
void RecordSignToWorking(WalkthroughRecorder& rec, std::vector<int>& working, const QString& sign, QPointF at,
                         double size, QPointF to, double workingSize, double start)
{
    TLabel* label = rec.Label(sign, at.x(), at.y(), start + 1.0, size, TAlphaColors::Red);
    NoteWorking(rec, working);
    rec.Glow(label, start + 1.0);
    rec.Move(label, to.x(), to.y(), start + 2.0, kLabelDuration);
    rec.Size(label, workingSize, start + 2.0, kLabelDuration);
}

TRectangle* RecordHighlight(TfAnimation& timeline, TControl* panel, double left, double top, double width,
                            double height, double start)
{
    const int zr = timeline.Create_Rectangle_Animation(panel, left, top, start, kLabelDuration, TAlphaColors::Yellow,
                                                       width, height);
    TRectangle* highlight = zr ? Animation_Rectangle[zr] : nullptr;
    if (highlight) {
        // The opacity animation is detached first, so that the highlight keeps the fixed opacity
        // set next instead of following a fade.
        if (Animation_Opacity[zr]) Animation_Opacity[zr]->SetParent(nullptr);
        highlight->SetOpacity(kHighlightOpacity);
        highlight->SendToBack();
    }
    return highlight;
}

void EndColumn(WalkthroughRecorder& rec, std::vector<int>& working, double hideAt, double length,
               TWalkthroughPhases& phases)
{
    // Each call adds one entry to all three lists in `phases`, even when no label is hidden, so
    // one index means the same column in each of them.
    TfAnimation& timeline = rec.Timeline();
    std::vector<int> hides;
    for (int z : working)
        if (TLabel* label = Animation_Label[z])
            hides.push_back(timeline.Hide_Label_Animation(label, hideAt, kLabelDuration));
    phases.columnWorking.push_back(std::move(hides));
    working.clear();
    timeline.AddJobScheduleTime(length);
    phases.columnEnds.push_back(timeline.JobSchedule_StartTime);
    // Read after the hides are recorded, so that the column's last job takes in its own fades.
    phases.columnLastJobs.push_back(Animation_JobCounter);
}

void RecordClosingStatement(WalkthroughRecorder& rec, TRectangle* highlight, const QString& answer,
                            const QString& answerFont, double W, const TClosingRows& rows,
                            TWalkthroughPhases& phases)
{
    TfAnimation& timeline = rec.Timeline();
    const double B = BoxSize;
    double t = timeline.JobSchedule_StartTime;
    auto advance = [&](double d) {
        timeline.AddJobScheduleTime(d);
        t = timeline.JobSchedule_StartTime;
    };
    const int L = int(answer.size());
    double& closingEnd = phases.closingEnd;
    // Keeps the latest end seen, so the order in which steps note their ends does not matter.
    auto noteEnd = [&](double end) { closingEnd = std::max(closingEnd, end); };
    if (highlight) timeline.Hide_Label_Animation(highlight, t, 3.8);
    noteEnd(t + 3.8);
    TLabel* equals = rec.Label(kEquals, 2 * B, rows.statementTop, t, 0.75 * B, TAlphaColors::Red, answerFont);
    rec.Colour(equals, TAlphaColors::Black, t + 4.0, 0.9);
    noteEnd(t + 4.0);
    advance(3.0);
    // All the digits start at the same t, as nothing advances inside the loop. Each begins in its
    // own answer column: with three digits the first goes from W - 3 B to 3 B and the last from W
    // - B to 5 B, which lines them up after the "=" at 2 B.
    for (int j = 1; j <= L; ++j) {
        TLabel* digit = rec.Label(answer.mid(j - 1, 1), W - L * B + (j - 1) * B, rows.statementTop, t, 0.75 * B,
                                  TAlphaColors::Red, answerFont);
        const int glow = rec.Glow(digit, t, kLongGlow);
        rec.Nudge(digit, t + 0.1);
        rec.Move(digit, (j + 2) * B, rows.statementTop, t + 3.0, kLongGlow);
        rec.Colour(digit, TAlphaColors::Blue, t + 6.0, kLongGlow);
        timeline.HideGlowEffect(glow, t + 8.5);
        noteEnd(t + 8.5);
    }
    // The digits' glides end at 5.8, so the underlines wait until they have arrived.
    advance(6.0);
    timeline.Create_Rectangle_Animation(rec.Panel(), 3 * B, rows.firstUnderline, t, kLabelDuration,
                                        TAlphaColors::Black, L * B, 2);
    timeline.Create_Rectangle_Animation(rec.Panel(), 3 * B, rows.secondUnderline, t + 1.0, kLabelDuration,
                                        TAlphaColors::Black, L * B, 2);
    // Runs from the "=" to the grid's right edge, while the underlines span only the digits. It
    // finishes last, 3 + 6 + 3 + 2.8 = 14.8 after the statement began, which is beyond where the
    // schedule itself stands, 9.
    timeline.Create_Rectangle_Animation(rec.Panel(), 2 * B, rows.rule, t + 3.0, kLongGlow, TAlphaColors::Black,
                                        W - 2 * B, 3);
    noteEnd(t + 3.0 + kLongGlow);
}

}  // namespace uf_Tarnby::column_method
