#include "progress_strip.h"

#include "lesson/interface/interface_text.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>

namespace tarnby {

using platform::Nanoseconds;

namespace {
constexpr double kGapToButton = 12;
// The mark of the lesson's mode, as tall as the strip: seen from the back of
// a room, yet no taller than the show-working button beside it.
constexpr double kMarkWidth = 24;
constexpr double kMarkGap = 4;       // between the mark and the track
constexpr double kOutlineWidth = 2.5;  // the triangle drawn in outline
constexpr double kTrackThickness = 3;
constexpr double kTickHeight = 10;
constexpr double kDotRadius = 4;  // the played-so-far dot; the track ends this far in, so it stays inside
const QColor kTrackColor = platform::ToQColor(platform::TAlphaColors::LightSteelblue);
const QColor kPlayedColor = platform::ToQColor(platform::TAlphaColors::Steelblue);  // as the speed captions
const QColor kMarkColor(0xE0, 0x8A, 0x00);    // amber: seen at once, not alarming
}  // namespace

void ProgressStrip::RetranslateTexts() { SetAccessibleName(Tr("ProgressStrip", "課堂進度")); }

ProgressStrip::ProgressStrip(uf_Tarnby::TfMain& main, LessonPlayer& player)
    : platform::TControl(&main), main_(main), player_(player), redraw_(new platform::TTimer(this))
{
    SetParent(&main);
    SetHitTest(true);
    SetVisible(false);
    SetAccessibleRole(platform::TAccessibleRole::ProgressBar);
    RetranslateTexts();
    redraw_->SetEnabled(false);
    redraw_->SetInterval(kRedrawInterval);
    redraw_->SetOnTimer([this](platform::TObject*) { Update(); });
    // Its beats only ask for drawing, and the player tells of every jump it
    // makes: a replay passes over them.
    redraw_->QuietUntil = [] { return std::numeric_limits<Nanoseconds>::max(); };
}

void ProgressStrip::Place()
{
    const platform::TControl& grid = *main_.paneCAL_Left;
    const platform::TControl& button = *main_.btnShowCalculation;
    const double top = button.Y() + (button.Height() - kHeight) / 2;
    double left = grid.X();
    // Under a tall grid the strip comes down to the logo in the corner: it
    // starts right of it, never on it, and stays there in the focus view,
    // which hides the corner.
    for (const platform::TControl* corner : {static_cast<const platform::TControl*>(main_.logoMIRO),
                                             static_cast<const platform::TControl*>(main_.txtMIRO)})
        if (corner->Y() < top + kHeight && corner->Y() + corner->Height() > top &&
            corner->X() < button.X())
            left = std::max(left, corner->X() + corner->Width() + kGapToButton);
    // The mark beside the strip (a set's position) takes the row's first part.
    left += leading_;
    SetPosition(left, top);
    SetSize(std::max(0.0, button.X() - kGapToButton - left), kHeight);
}

void ProgressStrip::SetLeadingSpace(double width)
{
    if (width == leading_) return;
    leading_ = width;
    Update();
}

void ProgressStrip::Update()
{
    Place();
    // The mode shows as soon as it changes, before any question too.
    SetVisible(player_.HasQuestion() || ShownMode() != Mode::Playing);
    // Drawn again while the lesson moves; nothing to do once it is over.
    redraw_->SetEnabled(Visible() && player_.Position() < player_.Length());
    Repaint();
}

QRectF ProgressStrip::Track() const
{
    return {kMarkWidth, (Height() - kTrackThickness) / 2, std::max(1.0, Width() - kMarkWidth - kDotRadius),
            kTrackThickness};
}

double ProgressStrip::XOf(Nanoseconds moment) const
{
    const QRectF track = Track();
    const Nanoseconds length = player_.Length();
    if (length <= 0) return track.left();
    const double part = std::clamp(double(moment) / double(length), 0.0, 1.0);
    return track.left() + part * track.width();
}

Nanoseconds ProgressStrip::MomentAt(double x) const
{
    const QRectF track = Track();
    const double part = std::clamp((x - track.left()) / track.width(), 0.0, 1.0);
    return Nanoseconds(part * double(player_.Length()));
}

void ProgressStrip::ClickAt(QPointF local)
{
    if (!player_.HasQuestion()) return;
    player_.SeekTo(MomentAt(local.x()));
}

void ProgressStrip::Paint(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(AbsoluteOpacity());
    PaintModeMark(painter);
    if (!player_.HasQuestion()) {
        painter.restore();
        return;
    }
    const QRectF track = Track();
    const double played = XOf(player_.Position());
    painter.fillRect(track, kTrackColor);
    painter.fillRect(QRectF(track.left(), track.top(), played - track.left(), track.height()), kPlayedColor);
    // A tick where each part ends.
    painter.setPen(QPen(kPlayedColor, 1.5));
    for (Nanoseconds stop : player_.Stops()) {
        const double x = XOf(stop);
        painter.drawLine(QPointF(x, (Height() - kTickHeight) / 2), QPointF(x, (Height() + kTickHeight) / 2));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlayedColor);
    painter.drawEllipse(QPointF(played, Height() / 2), kDotRadius, kDotRadius);
    painter.restore();
}

ProgressStrip::Mode ProgressStrip::ShownMode() const
{
    if (player_.WaitingAtStop()) return Mode::Waiting;
    if (player_.Paused()) return Mode::Paused;
    if (player_.StepMode()) return Mode::Stepping;
    return Mode::Playing;
}

// Paused: two bars. Step-by-step: a bar and the triangle Next plays on with,
// filled while the lesson waits at a stop, drawn in outline while it plays
// towards the next one.
void ProgressStrip::PaintModeMark(QPainter& painter) const
{
    const Mode mode = ShownMode();
    if (mode == Mode::Playing) return;
    const double h = Height() - 2, top = 1;
    const double bar = kMarkWidth / 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColor);
    if (mode == Mode::Paused) {
        painter.drawRect(QRectF(bar / 2, top, bar, h));
        painter.drawRect(QRectF(kMarkWidth / 2 + bar / 2, top, bar, h));
        return;
    }
    painter.drawRect(QRectF(0, top, bar, h));
    const double outline = mode == Mode::Stepping ? kOutlineWidth : 0;
    QPainterPath play;
    play.moveTo(bar * 1.6 + outline / 2, top + outline);
    play.lineTo(kMarkWidth - kMarkGap - outline, top + h / 2);
    play.lineTo(bar * 1.6 + outline / 2, top + h - outline);
    play.closeSubpath();
    if (mode == Mode::Stepping) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kMarkColor, kOutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    painter.drawPath(play);
}

}  // namespace tarnby
