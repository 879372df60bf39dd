#pragma once
// A thin strip under the grid that shows where the lesson stands: a tick where
// each part of the lesson ends, the part played so far filled in, and at its
// left a mark of the lesson's mode: paused, or step-by-step (playing towards
// the next stop, or waiting there). A click on it moves the lesson to that moment.
//
// It is drawn from the lesson clock's present moment, so a picture of the
// window is the same whenever it is taken at the same lesson moment; a timer
// on the lesson clock asks for it to be drawn again while the lesson plays,
// and stands still with it.
#include "lesson_player.h"

namespace tarnby {

class ProgressStrip final : public platform::TControl {
public:
    static constexpr double kHeight = 24;
    static constexpr int kRedrawInterval = 100;  // ms of lesson time

    ProgressStrip(uf_Tarnby::TfMain& main, LessonPlayer& player);
    // Its name read again in the interface's language.
    void RetranslateTexts();

    // Under the grid, left of the show-working button (it follows the digit
    // count), clear of the logo in the corner.
    void Place();
    // Room kept at the strip's left for a mark beside it (a set's position); 0 for none.
    void SetLeadingSpace(double width);
    // Shown, placed and drawn again for the lesson as it now stands.
    void Update();
    void Paint(QPainter& painter) override;
    void ClickAt(QPointF local) override;
    // The dot stands where the lesson is as it is drawn.
    bool DrawsLiveState() const override { return player_.HasQuestion(); }

    // What the mark at the strip's left shows.
    enum class Mode { Playing, Paused, Stepping, Waiting };
    Mode ShownMode() const;

    // The lesson moment at a point of the strip, and back.
    platform::Nanoseconds MomentAt(double x) const;
    double XOf(platform::Nanoseconds moment) const;

private:
    QRectF Track() const;
    void PaintModeMark(QPainter& painter) const;

    uf_Tarnby::TfMain& main_;
    LessonPlayer& player_;
    platform::TTimer* redraw_;
    double leading_ = 0;
};

}  // namespace tarnby
