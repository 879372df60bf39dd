#include "set_in_progress.h"

#include "own_questions.h"
#include "lesson/player/lesson_player.h"

namespace tarnby {

using namespace uf_Tarnby;

SetInProgress::SetInProgress(TfMain& main, LessonPlayer& player, TObject* sender, QRectF place)
    : main_(main), player_(player), sender_(sender)
{
    // A quiet mark for the teacher, not part of the lesson: small, light, no glow.
    label_ = new platform::TLabel(&main);
    label_->SetParent(&main);
    label_->SetPosition(place.x(), place.y());
    label_->SetSize(place.width(), place.height());
    label_->SetStyledSettings(platform::ssStyle);
    label_->SetFontFamily(QString::fromUtf8(platform::FontNames::InkFree));
    label_->SetFontSize(16);
    label_->SetFontColor(platform::TAlphaColors::Steelblue);
    label_->SetHorzAlign(platform::TTextAlign::Center);
    label_->SetWordWrap(false);
    label_->SetVisible(false);

    // The teacher's own choice of pattern or digit count leaves the set.
    for (platform::TButton* button : main_.PatternButtons)
        button->OnClick = [this, click = button->OnClick](TObject* s) {
            if (Running()) Leave();
            if (click) click(s);
        };
    for (platform::TLabel* option : main_.OptionLabels)
        option->OnClick = [this, click = option->OnClick](TObject* s) {
            const int before = main_.DigitCountIndex();
            if (click) click(s);
            if (Running() && !presenting_ && main_.DigitCountIndex() != before) Leave();
        };
}

SetInProgress::~SetInProgress() { player_.nextQuestion = {}; }

void SetInProgress::Start(const TQuestionSet& set)
{
    if (set.questions.empty()) return;
    set_ = set;
    position_ = 0;
    player_.nextQuestion = [this] { PresentNext(); };
    PresentNext();
}

bool SetInProgress::PresentNext()
{
    if (!set_) return false;
    if (position_ >= int(set_->questions.size())) {
        Leave();
        return false;
    }
    ++position_;
    ShowPosition();
    presenting_ = true;
    PresentOwnQuestion(main_, set_->questions[std::size_t(position_ - 1)], sender_);
    presenting_ = false;
    return true;
}

void SetInProgress::Leave()
{
    set_.reset();
    position_ = 0;
    player_.nextQuestion = {};
    ShowPosition();
}

void SetInProgress::ShowPosition()
{
    label_->SetVisible(set_.has_value());
    if (set_) label_->SetText(QStringLiteral("%1 / %2").arg(position_).arg(set_->questions.size()));
}

}  // namespace tarnby
