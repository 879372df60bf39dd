#include "set_in_progress.h"

#include "own_questions.h"
#include "lesson/interface/interface_text.h"
#include "lesson/player/lesson_player.h"
#include "lesson/player/progress_strip.h"

namespace tarnby {

using namespace uf_Tarnby;

namespace {
// How long the end of a set is said, in ms of lesson time.
constexpr int kDoneShownFor = 3000;
const char* const kDoneText = QT_TRANSLATE_NOOP("SetInProgress", "題組完成");
}  // namespace

SetInProgress::SetInProgress(TfMain& main, LessonPlayer& player, ProgressStrip& strip, TObject* sender)
    : main_(main), player_(player), sender_(sender), mark_(main, strip)
{

    // One beat on the lesson clock, then it stands again: the notice goes with
    // the lesson's own time, so a trace or an export shows it for exactly as long.
    doneTimer_ = new platform::TTimer(&main);
    doneTimer_->SetEnabled(false);
    doneTimer_->SetInterval(kDoneShownFor);
    doneTimer_->SetOnTimer([this](TObject*) { ShowPosition(); });

    // The teacher's own choice of pattern or digit count leaves the set (and
    // takes away the notice of a set just done).
    for (platform::TButton* button : main_.PatternButtons)
        button->OnClick = [this, click = button->OnClick](TObject* s) {
            Leave();
            if (click) click(s);
        };
    for (platform::TLabel* option : main_.OptionLabels)
        option->OnClick = [this, click = option->OnClick](TObject* s) {
            const int before = main_.DigitCountIndex();
            if (click) click(s);
            if (!presenting_ && main_.DigitCountIndex() != before) Leave();
        };
    for (platform::TButton* button : main_.OperationButtons)
        button->OnClick = [this, click = button->OnClick](TObject* s) {
            const auto before = main_.Operation();
            if (click) click(s);
            if (!presenting_ && main_.Operation() != before) Leave();
        };
}

SetInProgress::~SetInProgress() { player_.nextQuestion = {}; }

void SetInProgress::Start(const TQuestionSet& set)
{
    if (set.questions.empty()) return;
    set_ = set;
    position_ = 0;
    ++run_;
    player_.nextQuestion = [this] { PresentNext(); };
    PresentNext();
}

bool SetInProgress::PresentNext()
{
    if (!set_) return false;
    if (position_ >= int(set_->questions.size())) {
        Leave();
        SayDone();
        return false;
    }
    ++position_;
    presenting_ = true;
    PresentOwnQuestion(main_, set_->questions[std::size_t(position_ - 1)], sender_);
    presenting_ = false;
    ShowPosition();  // under the grid of the question's digit count
    return true;
}

void SetInProgress::Leave()
{
    set_.reset();
    position_ = 0;
    player_.nextQuestion = {};
    ShowPosition();
}

void SetInProgress::SayDone()
{
    ShowText(Tr("SetInProgress", kDoneText));
    doneTimer_->SetEnabled(true);
}

void SetInProgress::Revisit(SetPlace place, const std::function<void()>& show)
{
    presenting_ = true;
    show();
    presenting_ = false;
    if (!set_) return;
    position_ = place.run == run_ ? place.position : 0;
    ShowPosition();
}

void SetInProgress::ShowPosition()
{
    if (onProgress) onProgress();
    doneTimer_->SetEnabled(false);
    if (!set_ || position_ == 0) {
        mark_.Hide();
        return;
    }
    ShowText(QStringLiteral("%1 / %2").arg(position_).arg(set_->questions.size()));
}

void SetInProgress::ShowText(const QString& text) { mark_.Show(text); }

}  // namespace tarnby
