/*
 * Listens in on the whole application while it lives and turns keys and input method text meant
 * for the lesson's window into the pupil's actions. Take holds the key table and serves two
 * purposes: with run false it only says whether a key belongs to practice, with run true it also
 * acts. The constructor and destructor are a pair, the second undoing the filter and the input
 * method setting of the first. The help card's lines are kept here too and have to be changed
 * along with Take.
 */
#include "practice_keys.h"

#include "practice_answer.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <iterator>

namespace tarnby {

namespace {
QKeySequence K(const char* spelling) { return QKeySequence(QString::fromLatin1(spelling)); }

// The lesson's lines whose keys keep their meaning in practice.
bool KeptInPractice(const ClassroomCover::HelpLine& line)
{
    // A lesson line is judged by its first key alone, so one with several keys is kept only if the
    // first of them is listed here.
    static const QKeySequence kept[] = {K("P"), K("B"), K("W"), K("F5"), K("Z"), K("Ctrl+L"), K("F1")};
    return !line.keys.empty() && std::find(std::begin(kept), std::end(kept), line.keys.front()) != std::end(kept);
}
}  // namespace

const std::vector<ClassroomCover::HelpLine>& PracticeKeys::HelpLines(uf_Tarnby::TOperation op)
{
    // Built once, at the first call, and returned by reference ever after. The words are only
    // marked for translation here, so a later change of language does not make the list stale.
    static const std::vector<ClassroomCover::HelpLine> lines = [] {
        std::vector<ClassroomCover::HelpLine> all{
            {{}, QT_TRANSLATE_NOOP("HelpCard", "0 至 9"), QT_TRANSLATE_NOOP("HelpCard", "寫答案（由個位向左寫）")},
            {{K("Backspace")}, QT_TRANSLATE_NOOP("HelpCard", "按「擦去」"), QT_TRANSLATE_NOOP("HelpCard", "擦去最後寫的數字")},
            {{K("Return"), K("Enter")},
             QT_TRANSLATE_NOOP("HelpCard", "按「對答案」"), QT_TRANSLATE_NOOP("HelpCard", "對答案；答對後：下一題")},
            {{K("C")}, QT_TRANSLATE_NOOP("HelpCard", "按進位的小格"), QT_TRANSLATE_NOOP("HelpCard", "寫上／擦去進位記號「1」")},
            {{K("H")}, QT_TRANSLATE_NOOP("HelpCard", "按「提示」"), QT_TRANSLATE_NOOP("HelpCard", "提示：示範要再想想的那一位")},
            {{K("PgDown"), K("Right")},
             QT_TRANSLATE_NOOP("HelpCard", "向左滑"), QT_TRANSLATE_NOOP("HelpCard", "下一題（未答的算略過）")},
            // The pupils have no Next of their own: what is played for them plays to its end.
            {{K("S")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "逐步模式（提示和完整示範照樣一直播完）")},
        };
        // The lesson's lines follow in their own order, and Esc is added last, after them.
        for (const auto& line : ClassroomCover::HelpLines())
            if (KeptInPractice(line)) all.push_back(line);
        all.push_back({{K("Esc")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "關閉此卡／離開只看方格／結束練習")});
        return all;
    }();
    static const std::vector<ClassroomCover::HelpLine> withoutCarries = [] {
        std::vector<ClassroomCover::HelpLine> kept;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept), [](const ClassroomCover::HelpLine& line) {
            // The line for the digits has no keys, so emptiness is tested before front().
            return line.keys.empty() || line.keys.front() != K("C");
        });
        return kept;
    }();
    return op->worked.carries ? lines : withoutCarries;
}

PracticeKeys::PracticeKeys(platform::TForm& form, Actions actions) : form_(form), actions_(std::move(actions))
{
    // A Chinese input method sends its full-width digits as text, not keys.
    if (QWidget* window = form_.Window()) {
        // Remembered so that the destructor can put the window back as it was.
        hadInputMethod_ = window->testAttribute(Qt::WA_InputMethodEnabled);
        window->setAttribute(Qt::WA_InputMethodEnabled, true);
    }
    // Installed after the window's key table: the application asks the
    // filter installed last first.
    if (qApp) qApp->installEventFilter(this);
}

PracticeKeys::~PracticeKeys()
{
    if (qApp) qApp->removeEventFilter(this);
    if (QWidget* window = form_.Window()) window->setAttribute(Qt::WA_InputMethodEnabled, hadInputMethod_);
}

bool PracticeKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::InputMethod) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A dialog is a window of its own, so typing in one is left alone. Objects that are not
    // widgets are passed over too, such as the QWindow that Qt gives a key to before the widget.
    if (!widget || !form_.Window() || widget->window() != form_.Window()) return false;
    if (actions_.passAll && actions_.passAll()) return false;
    if (type == QEvent::InputMethod) {
        // Each digit of the text is typed in turn. From 「１２題」 the 1 and the 2 are written and the
        // rest is dropped with the event; a text without digits goes on to the widget.
        bool any = false;
        for (QChar c : static_cast<QInputMethodEvent*>(event)->commitString())
            if (uf_Tarnby::DigitOf(c)) {
                actions_.type(c);
                any = true;
            }
        return any;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt asks with ShortcutOverride before it sends the KeyPress. Only the claim is made here;
    // acting as well would write each digit twice.
    if (type == QEvent::ShortcutOverride) {
        if (!Take(*key, false)) return false;
        event->accept();  // ours: no shortcut takes it
        return true;
    }
    if (!Take(*key, false)) return false;
    // A key held down is still swallowed but acts once: holding Backspace wipes one digit, and
    // holding Enter does not run on through the questions.
    if (!key->isAutoRepeat()) Take(*key, true);
    return true;
}

bool PracticeKeys::Take(const QKeyEvent& key, bool run)
{
    // Keys with Ctrl, Alt or Meta are left to the lesson, Ctrl+L among them. Shift and the
    // keypad's modifier are not tested, so keypad digits count.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // A key is claimed even when its action is not set, so it cannot fall through to the lesson.
    // The type action is called without such a test and has to be supplied.
    const auto act = [run](const std::function<void()>& action) {
        if (run && action) action();
        return true;
    };
    const QString text = key.text();
    // Digits are known by their text, not their key code, so main keys, keypad and full-width
    // forms take the same path.
    if (!text.isEmpty() && uf_Tarnby::DigitOf(text.front())) {
        if (run) actions_.type(text.front());
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Backspace: return act(actions_.takeBack);
    case Qt::Key_Return:
    case Qt::Key_Enter: return act(actions_.check);
    case Qt::Key_C: return act(actions_.carry);
    case Qt::Key_H: return act(actions_.hint);
    case Qt::Key_PageDown:
    case Qt::Key_Right: return act(actions_.next);
    case Qt::Key_Escape: return act(actions_.escape);
    // Nothing moves the lesson from under the pupil's answer.
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Home:
    case Qt::Key_Space:
        return true;
    // Other keys pass the filter, which is how the lesson's keys kept on the help card, such as P
    // or F1, go on working.
    default: return false;
    }
}

}  // namespace tarnby
