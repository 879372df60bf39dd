#include "lesson_keys.h"

namespace tarnby {

namespace {
using Kind = ClassroomCover::Kind;

// Presentation software's conventions for Next and Back (a presenter remote
// sends PageDown and PageUp); the keypad's Enter counts as Return. "?" comes
// with Shift on most keyboards.
const char* const kNext[] = {"PgDown", "Right", "Space", "Return", "Enter"};
const char* const kBack[] = {"PgUp", "Left", "Backspace"};
const char* const kHelp[] = {"F1", "?", "Shift+?"};
const Qt::Key kPause[] = {Qt::Key_P, Qt::Key_Pause, Qt::Key_MediaTogglePlayPause, Qt::Key_MediaPlay,
                          Qt::Key_MediaPause};

QKeySequence Key(const char* spelling) { return QKeySequence(QString::fromLatin1(spelling)); }

bool ModifierOnly(QKeyCombination key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr: return true;
    default: return false;
    }
}
}  // namespace

LessonKeys::LessonKeys(uf_Tarnby::TfMain& main, LessonPlayer& player, QuestionHistory& history)
    : main_(main), player_(player), history_(history), cover_(main)
{
    Bind();
    main_.OnCoverClicked = [this] { Uncover(); };
    // On a whiteboard, as on a tablet's pages: a stroke leftwards brings the
    // next step, rightwards the one before.
    main_.OnSwipe = [this](int direction) {
        if (direction < 0)
            history_.Next();
        else
            history_.Back();
    };
}

LessonKeys::~LessonKeys()
{
    main_.Keys().SetAnyKey({}, {});
    main_.OnCoverClicked = {};
    main_.OnSwipe = {};
    cover_.Hide();
}

void LessonKeys::Bind()
{
    platform::TKeyMap& keys = main_.Keys();
    for (const char* k : kNext) keys.Add(Key(k), [this] { history_.Next(); });
    for (const char* k : kBack) keys.Add(Key(k), [this] { history_.Back(); });
    keys.Add(Key("Home"), [this] { history_.Home(); });
    for (Qt::Key k : kPause) keys.Add(QKeySequence(k), [this] { player_.TogglePause(); });
    keys.Add(Key("S"), [this] { player_.SetStepMode(!player_.StepMode()); });
    keys.Add(Key("B"), [this] { Cover(Kind::Black); });
    keys.Add(Key("."), [this] { Cover(Kind::Black); });
    keys.Add(Key("W"), [this] { Cover(Kind::White); });
    keys.Add(Key(","), [this] { Cover(Kind::White); });
    for (int i = 0; i < uf_Tarnby::kDigitCounts; ++i)
        keys.Add(QKeySequence(QString::number(i + 1)), [this, i] { main_.OptionLabels[i]->Click(); });
    keys.Add(Key("F5"), [this] { main_.SetFullScreen(true); });
    for (const char* k : kHelp) keys.Add(Key(k), [this] { Cover(Kind::HelpCard); });
    keys.SetAnyKey([this] { return cover_.Shown() != Kind::None; },
                   [this](QKeyCombination key) {
                       if (!ModifierOnly(key)) Uncover();
                   });
}

void LessonKeys::Cover(Kind kind)
{
    if (cover_.Shown() != Kind::None) return;  // any key takes it away first
    pausedBeforeCover_ = player_.Paused();    // by the teacher, or waiting at a stop
    player_.SetPaused(true);
    cover_.Show(kind);
}

void LessonKeys::Uncover()
{
    if (cover_.Shown() == Kind::None) return;
    cover_.Hide();
    if (!pausedBeforeCover_) player_.SetPaused(false);
}

}  // namespace tarnby
