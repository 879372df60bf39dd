#include "lesson_player.h"

#include "export_error.h"

#include <algorithm>
#include <cmath>

namespace tarnby::exporting {

using platform::FromSeconds;

LessonPlayer::LessonPlayer(const Options& options, std::uint32_t seed)
    : options_(options), lesson_(std::make_unique<LessonHarness>(seed))
{
    // The same preparation as tarnby-trace, so that frames match its snapshots.
    lesson_->main().SetWindowSize(options.size);
    lesson_->Activate();
    lesson_->ChooseOperation(options.questions.at(0).op);
    lesson_->ChooseDigits(options.questions.at(0).digits);
    if (options.focus) lesson_->main().ToggleFocusView();  // the grid and the row under it, as Z shows them
    lesson_->SetSpeed(options.speed);
    lesson_->AdvanceBy(0.1);  // the opening notice is on the grid
    origin_ = lesson_->time().Seconds();
    Press(options.questions.at(0));
}

LessonPlayer::~LessonPlayer() = default;

LessonPlayer::PictureState LessonPlayer::State() const
{
    const tarnby::LessonPlayer& player = lesson_->player();
    return {lesson_->time().runtime().Activity() + presses_, std::min(player.Position(), player.Length()),
            player.Length()};
}

double LessonPlayer::Now() const { return lesson_->time().Seconds() - origin_; }

void LessonPlayer::Press(const QuestionSource& question)
{
    ++presses_;
    // A set's question on another digit count: that option is clicked first,
    // as the window's set player does.
    if (question_ > 0 && question.digits != options_.questions[question_ - 1].digits)
        lesson_->ChooseDigits(question.digits);
    // A set may mix + and -: the question's own lesson, as presenting it switches in the window.
    lesson_->ChooseOperation(question.op);
    if (question.pattern.isEmpty()) {
        lesson_->Present(question.n, question.m);
    } else if (!lesson_->PressPattern(question.pattern)) {
        throw ArgumentError("--pattern " + question.pattern.toStdString() + " is not on any of the " +
                            std::to_string(options_.digits) + "-digit pattern buttons");
    }
    phase_ = Phase::Question;
}

void LessonPlayer::PlayTo(double seconds)
{
    platform::VirtualTime& time = lesson_->time();
    platform::Runtime& runtime = time.runtime();
    const platform::Nanoseconds target = FromSeconds(origin_ + seconds);
    for (;;) {
        switch (phase_) {
        case Phase::Question:
            // As the harness waits for the button: due by due, so that the
            // press comes the moment it appears.
            while (!lesson_->main().btnShowCalculation->Visible()) {
                const auto due = time.NextDueInRoom();
                if (!due) throw ExportError("the show-working button never appeared");
                if (*due > target) {
                    time.AdvanceTo(target);
                    return;
                }
                time.AdvanceTo(*due);
            }
            if (options_.walkthrough) {
                ++presses_;
                lesson_->ShowWorking();
            }
            phase_ = Phase::Settle;
            break;
        case Phase::Settle:
            time.RunDueUntil(target);
            if (!runtime.Idle()) {
                time.AdvanceTo(target);
                return;
            }
            holdUntil_ = time.clock().Elapsed() + FromSeconds(kHoldSeconds);
            phase_ = Phase::Hold;
            break;
        case Phase::Hold:
            if (target < holdUntil_) {
                time.AdvanceTo(target);
                return;
            }
            time.AdvanceTo(holdUntil_);
            if (++question_ < options_.questions.size()) {
                Press(options_.questions[question_]);
            } else {
                endSeconds_ = Now();
                phase_ = Phase::Done;
            }
            break;
        case Phase::Done:
            time.AdvanceTo(std::max(target, time.clock().Elapsed()));
            return;
        }
    }
}

double LessonLength(const Options& options, std::uint32_t seed)
{
    LessonPlayer player(options, seed);
    for (double t = 60; !player.Finished(); t += 60) {
        if (t > 24 * 3600) throw ExportError("the lesson does not come to an end");
        player.PlayTo(t);
    }
    return player.EndSeconds();
}

int FrameCount(double lengthSeconds, double fps) { return int(std::floor(lengthSeconds * fps + 1e-6)) + 1; }

}  // namespace tarnby::exporting
