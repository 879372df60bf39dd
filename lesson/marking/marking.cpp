#include "marking.h"

#include "lesson/interface/interface_text.h"
#include "lesson/own_questions/own_questions.h"
#include "lesson/player/lesson_player.h"
#include "platform/fonts.h"

#include <algorithm>

namespace tarnby {

using namespace uf_Tarnby;

namespace {
const QKeySequence kMarkingKey(Qt::CTRL | Qt::Key_M);
// As large as the carry marks' neighbours read from the back, smaller than the digits.
constexpr double kNoteFontSize = 22;
constexpr double kNoteGap = 6;  // below the answer row's line
const char* const kPointer = " ↑";
}  // namespace

Marking::Marking(TfMain& main, LessonPlayer& player, RandomEngine& random, platform::FilePlaces places)
    : main_(main), player_(player), random_(random), places_(places)
{
    note_ = new platform::TLabel(&main);
    note_->SetParent(&main);
    note_->SetStyledSettings(platform::ssStyle);
    note_->SetFontFamily(QString::fromUtf8(platform::FontNames::Kai));
    note_->SetFontSize(kNoteFontSize);
    note_->SetFontColor(platform::TAlphaColors::Steelblue);
    note_->SetHorzAlign(platform::TTextAlign::Trailing);
    note_->SetWordWrap(false);
    note_->SetAutoSize(true);
    note_->SetVisible(false);
    main_.Keys().Add(kMarkingKey, [this] { Open(); });
}

Marking::~Marking() { main_.Keys().Remove(kMarkingKey); }

MarkingDialog& Marking::Dialog()
{
    if (!dialog_) {
        dialog_ = std::make_unique<MarkingDialog>([this] { return std::uint32_t(random_()); }, main_.Window());
        dialog_->SetPlaces(places_);
        dialog_->SetTestOperation(main_.Operation());
        dialog_->onShow = [this](const TQuestion& q, const std::optional<TDeparture>& astray) { Show(q, astray); };
    }
    return *dialog_;
}

void Marking::Open()
{
    MarkingDialog& dialog = Dialog();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void Marking::OpenWith(const TQuestionSet& set)
{
    Dialog().SetQuestions(set.questions,
                          [count = set.questions.size()] { return Tr("Marking", "題目：題組視窗的 %1 題").arg(count); });
    Open();
}

void Marking::Show(const TQuestion& question, const std::optional<TDeparture>& astray)
{
    // The class watches the grid: the marking window steps aside (Ctrl+M
    // brings it back as it was).
    if (dialog_) dialog_->hide();
    shown_.reset();
    note_->SetVisible(false);
    PresentOwnQuestion(main_, question, nullptr);
    if (!astray) return;  // right or blank: the lesson as the teacher plays it
    player_.PlayToColumnEnd(astray->column);
    note_->SetText(astray->note + QString::fromUtf8(kPointer));
    shown_ = question;
    noteColumn_ = astray->column;
    PlaceNote(question, astray->column);
    Update();
}

void Marking::PlaceNote(const TQuestion& question, int column)
{
    const platform::TPanel* grid = main_.paneCAL_Left;
    const double box = uf_AnimationEffect::BoxSize;
    // The pointer under the middle of the column, the note to its left.
    const double pointerMiddle = grid->X() + grid->Width() - (column + 0.5) * box;
    const double pointerHalf =
        platform::TextWidth(QString::fromUtf8(platform::FontNames::Kai), kNoteFontSize, QStringLiteral("↑")) / 2;
    // Under the answer row: a difference's stands a row lower than a sum's.
    const double answerRowBottom = (AnswerRow(question.op) + 1) * box;
    note_->SetPosition(pointerMiddle + pointerHalf - note_->Width(), grid->Y() + answerRowBottom + kNoteGap);
}

void Marking::Update()
{
    if (!shown_) return;
    const auto& record = player_.Record();
    const bool same = record && record->N == shown_->n && record->M == shown_->m;
    if (!same) {
        shown_.reset();
        note_->SetVisible(false);
        return;
    }
    // Where the walkthrough waits: the end of the note's column (the
    // presentation's stop first, then one per column).
    const auto stops = player_.Stops();
    if (!record->workingAt || stops.size() < 2) {
        note_->SetVisible(false);
        return;
    }
    const platform::Nanoseconds at = stops[std::min(std::size_t(noteColumn_) + 1, stops.size() - 2)];
    note_->SetVisible(player_.WaitingAtStop() && player_.Position() == at);
    if (player_.Position() > at) {  // played on: the note has done its work
        shown_.reset();
        note_->SetVisible(false);
    }
}

}  // namespace tarnby
