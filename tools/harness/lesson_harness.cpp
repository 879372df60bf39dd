/*
 * Drives a lesson through its own controls: it clicks the window's buttons and sets its speed
 * control instead of changing the lesson's state directly. The constructor first points the
 * runtime's messages and page openings at two vectors, then builds the lesson on that runtime. The
 * wait at the end steps virtual time from one due moment to the next.
 */
#include "lesson_harness.h"

#include "lesson/app/lesson_program.h"
#include "lesson/operations/operation_list.h"

namespace tarnby {

LessonHarness::LessonHarness(std::uint32_t seed) : random_(seed)
{
    time_.runtime().messageSink = [this](const QString& text) { messages.push_back(text); };
    time_.runtime().urlOpener = [this](const QUrl& url) { openedPages.push_back(url); };
    // The lesson is handed the runtime, clock and random engine of members declared before
    // lesson_, so it is destroyed before them.
    lesson_ = std::make_unique<LessonAssembly>(time_.runtime(), time_.lessonClock(), random_, ClassroomSettings());
    main_ = lesson_->main;
}

LessonHarness::~LessonHarness() = default;

void LessonHarness::AdvanceLessonTo(platform::Nanoseconds lessonMoment)
{
    if (const auto room = time_.lessonClock().BaseMomentOf(lessonMoment)) time_.AdvanceTo(*room);
}

void LessonHarness::Activate() { main_->Activate(); }

void LessonHarness::ChooseOperation(uf_Tarnby::TOperation op)
{
    if (main_->Operation() != op) main_->OperationButtons[std::size_t(OperationIndex(op))]->Click();
}

void LessonHarness::ChooseDigits(int digits)
{
    if (digits >= 1 && digits <= uf_Tarnby::kDigitCounts) main_->OptionLabels[digits - 1]->Click();
}

void LessonHarness::SetSpeed(double value) { main_->tbTime_Scale->SetValue(value); }

platform::TButton* LessonHarness::PatternButton(const QString& pattern) const
{
    // A button whose parent is hidden is passed over, so the panel must be chosen first.
    for (platform::TButton* b : main_->PatternButtons)
        if (main_->PatternOf(b) == pattern && b->Parent() && b->Parent()->Visible()) return b;
    return nullptr;
}

bool LessonHarness::PressPattern(const QString& pattern)
{
    platform::TButton* button = PatternButton(pattern);
    if (!button) return false;
    button->Click();
    return true;
}

void LessonHarness::Present(int N, int M) { main_->PresentQuestion(main_->paneCAL_Left, N, M); }

void LessonHarness::ShowWorking() { main_->btnShowCalculation->Click(); }

bool LessonHarness::WaitForShowWorkingButton(double limitSeconds)
{
    const double until = time_.Seconds() + limitSeconds;
    while (!main_->btnShowCalculation->Visible()) {
        if (time_.Seconds() >= until) return false;
        const auto due = time_.NextDueInRoom();
        if (!due) return false;
        // Capped at the limit: with 2 seconds left and the next event in 5, time moves by 2.
        time_.AdvanceTo(std::min(*due, platform::FromSeconds(until)));
    }
    return true;
}

}  // namespace tarnby
