/*
 * Covers the lesson window with plain black, plain white, or a veil and a centred card listing
 * keys, gestures and what they do. Show stores the kind and hands the form a paint callback; on
 * each paint the callback reads the stored kind and picks the branch. The card's rows come from a
 * table built once, whose texts are still untranslated; they are translated and joined whenever
 * the card is painted, first to measure the columns and then to draw them.
 */
#include "classroom_cover.h"

#include "lesson/interface/interface_text.h"
#include "lesson/operations/operation_list.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace tarnby {

namespace {
// The card in the form's units; it grows with the window as the lesson does.
// Its columns are as wide as their longest line, and the whole card shrinks
// to stay inside a window too small for it.
constexpr double kCardPadding = 28;
// These sizes also set the card's height: 18 rows take 2 * 28 padding + 30 * 1.6 for the title +
// 18 * 34 = 716 units before scaling.
constexpr double kTitleSize = 30;
constexpr double kLineSize = 21;
constexpr double kLineHeight = 34;
constexpr double kColumnGap = 24;     // between the keys and what they do
constexpr double kWindowMargin = 0.04;  // of the window, kept clear round the card
const QColor kCardInk = platform::ToQColor(platform::TAlphaColors::Navy);  // as the digit-count options
const QColor kCardKeys = platform::ToQColor(platform::TAlphaColors::Steelblue);
const QColor kCardBorder = platform::ToQColor(platform::TAlphaColors::LightSteelblue);
const QColor kVeil(0, 0, 0, 110);  // the lesson stays faintly visible behind the card
const char* const kHelpTitle = QT_TRANSLATE_NOOP("HelpCard", "遙控器與鍵盤");

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Every operation's keys, in the list's order: each part brings its own.
std::vector<QKeySequence> OperationKeys()
{
    std::vector<QKeySequence> keys;
    // Runs once, while HelpLines builds its table, so the operation list must be complete before
    // the first call there.
    for (const uf_Tarnby::TOperation op : uf_Tarnby::Operations())
        for (const char* key : op->window.keys) keys.push_back(QKeySequence(QString::fromLatin1(key)));
    return keys;
}

// 「加法／減法／乘法」: the choices those keys make.
QString OperationChoices()
{
    // Called through the row's actionOf at each measuring and drawing, so the names are looked up
    // afresh instead of being fixed in the static table.
    QStringList names;
    for (const uf_Tarnby::TOperation op : uf_Tarnby::Operations()) names += uf_Tarnby::OperationText(uf_Tarnby::FactsOf(op).name);
    return names.join(Tr("HelpCard", "／"));
}
}  // namespace

const std::vector<ClassroomCover::HelpLine>& ClassroomCover::HelpLines()
{
    const auto K = [](const char* spelling) { return QKeySequence(QString::fromLatin1(spelling)); };
    // Each row holds keys, gesture, action and, for the operations row alone, a function that
    // supplies the action. A null gesture means keys only; an empty key list means gesture only. A
    // row without the function must have an action text, since ShownAction falls back to it.
    static const std::vector<HelpLine> lines{
        {{K("PgDown"), K("Right"), K("Space"), K("Return"), K("Enter")},
         QT_TRANSLATE_NOOP("HelpCard", "向左滑"), QT_TRANSLATE_NOOP("HelpCard", "下一步")},
        {{K("PgUp"), K("Left"), K("Backspace")},
         QT_TRANSLATE_NOOP("HelpCard", "向右滑"), QT_TRANSLATE_NOOP("HelpCard", "這一步的開頭；連按：上一步、上一題")},
        {{K("Home")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "同一題從頭再示範；連按：上一題")},
        {{K("P"), K("Pause"), QKeySequence(Qt::Key_MediaTogglePlayPause), QKeySequence(Qt::Key_MediaPlay),
          QKeySequence(Qt::Key_MediaPause)},
         nullptr,
         QT_TRANSLATE_NOOP("HelpCard", "暫停／繼續")},
        {{K("S")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "逐步模式（每步停下，按下一步繼續）")},
        {{K("B"), K(".")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "黑畫面（按任何鍵返回）")},
        {{K("W"), K(",")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "白畫面（按任何鍵返回）")},
        {{K("1"), K("2"), K("3"), K("4"), K("5")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "一位數至五位數")},
        {OperationKeys(), nullptr, nullptr, OperationChoices},
        {{K("F5"), K("F11"), K("Ctrl+F")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "全螢幕（F11、Ctrl+F：開／關）")},
        {{K("Z")}, QT_TRANSLATE_NOOP("HelpCard", "按兩下方格"), QT_TRANSLATE_NOOP("HelpCard", "只看方格")},
        {{}, QT_TRANSLATE_NOOP("HelpCard", "按一下進度條"), QT_TRANSLATE_NOOP("HelpCard", "跳到那一步")},
        {{K("Ctrl+N")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "自訂題目")},
        {{K("Ctrl+S")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "匯出這一題")},
        {{K("Ctrl+M")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "批改學生的答案")},
        {{K("Ctrl+L")}, QT_TRANSLATE_NOOP("HelpCard", "按「學生練習」"), QT_TRANSLATE_NOOP("HelpCard", "學生練習：開始／結束")},
        {{K("Esc")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "關閉此卡／離開只看方格／離開全螢幕")},
        {{K("F1"), K("?"), K("Shift+?")}, nullptr, QT_TRANSLATE_NOOP("HelpCard", "此說明（按任何鍵關閉）")},
    };
    return lines;
}

QString ClassroomCover::ShownKey(QKeyCombination key)
{
    // Only the key is compared, so the cases listed here drop any modifiers; the default keeps
    // them, as Ctrl+N needs.
    switch (key.key()) {
    case Qt::Key_PageDown: return QStringLiteral("PageDown");
    case Qt::Key_PageUp: return QStringLiteral("PageUp");
    case Qt::Key_Right: return U("→");
    case Qt::Key_Left: return U("←");
    case Qt::Key_Space: return Tr("HelpCard", "空白鍵");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("Enter");
    case Qt::Key_Question: return QStringLiteral("?");  // with Shift or without
    case Qt::Key_MediaPlay:
    case Qt::Key_MediaPause:
    case Qt::Key_MediaTogglePlayPause: return Tr("HelpCard", "播放鍵");
    default: return QKeySequence(key).toString(QKeySequence::NativeText);
    }
}

QString ClassroomCover::ShownAction(const HelpLine& line)
{
    // The function is tested first because the row that has one carries a null action.
    return line.actionOf ? line.actionOf() : Tr("HelpCard", line.action);
}

QString ClassroomCover::ShownKeys(const HelpLine& line)
{
    QStringList names;
    for (const QKeySequence& key : line.keys) {
        // Only the first chord of a sequence is shown; a key given as several chords in a row
        // would lose the rest.
        const QString name = ShownKey(key[0]);
        // Different keys can share a shown name: Return and Enter give one "Enter", the three
        // media keys one 播放鍵, and ? with Shift+? one "?".
        if (!names.contains(name)) names += name;
    }
    QString shown = names.join(QStringLiteral("  "));
    // The joining 或 appears only when a key stands before the gesture; the progress-bar row has no
    // keys and shows its gesture alone.
    if (line.gesture) shown += (shown.isEmpty() ? QString() : Tr("HelpCard", "  或")) + Tr("HelpCard", line.gesture);
    return shown;
}

ClassroomCover::ClassroomCover(platform::TForm& form) : form_(form) {}

void ClassroomCover::Show(Kind kind)
{
    // Set before the callback is installed, because Paint reads kind_ when it runs, not a copy
    // taken here. The callback holds this object's pointer, so it may run only while the object
    // lives.
    kind_ = kind;
    if (kind == Kind::None)
        form_.SetCover({});
    else
        form_.SetCover([this](QPainter& painter, QRectF window) { Paint(painter, window); });
}

void ClassroomCover::Paint(QPainter& painter, QRectF window) const
{
    switch (kind_) {
    case Kind::None: return;
    case Kind::Black: painter.fillRect(window, Qt::black); return;
    case Kind::White: painter.fillRect(window, Qt::white); return;
    case Kind::HelpCard: PaintHelpCard(painter, window); return;
    }
}

void ClassroomCover::PaintHelpCard(QPainter& painter, QRectF window) const
{
    const auto& lines = ShownLines();
    const QFont titleFont = platform::MakeFont(U(platform::FontNames::Kai), kTitleSize);
    const QFont keysFont = platform::MakeFont(U(platform::FontNames::StyleDefault), kLineSize * 0.85);
    const QFont actionFont = platform::MakeFont(U(platform::FontNames::Kai), kLineSize);
    double keysWidth = 0;
    // The title spans both columns and the gap, so the gap is taken off its width here. Even with
    // no keys column, the card is then wide enough for the title.
    double actionWidth = QFontMetricsF(titleFont).horizontalAdvance(Tr("HelpCard", kHelpTitle)) - kColumnGap;
    for (const HelpLine& line : lines) {
        // Measured on the same strings and fonts that are drawn below, in unscaled units; a change
        // to one side must be made to the other, or text may be cut or overlap.
        keysWidth = std::max(keysWidth, QFontMetricsF(keysFont).horizontalAdvance(ShownKeys(line)));
        actionWidth = std::max(actionWidth, QFontMetricsF(actionFont).horizontalAdvance(ShownAction(line)));
    }
    const double width = 2 * kCardPadding + keysWidth + kColumnGap + actionWidth;
    const double height = 2 * kCardPadding + kTitleSize * 1.6 + double(lines.size()) * kLineHeight;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Filled before the translate and scale, while the painter still uses the window's own
    // coordinates.
    painter.fillRect(window, kVeil);
    // As large as the whole lesson is drawn in this window, focus view or not,
    // and never past the window's edges.
    const double room = 1 - 2 * kWindowMargin;
    // The smallest ratio wins, and one factor serves both directions so the card keeps its shape.
    // With a margin of 0.04 on each side the card may take 0.92 of the window: a card 716 high in
    // a window 700 high is scaled to at most 0.92 * 700 / 716, about 0.90.
    const double scale = std::min({window.width() / form_.ClientWidth(), window.height() / form_.ClientHeight(),
                                   room * window.width() / width, room * window.height() / height});
    painter.translate(window.center());
    painter.scale(scale, scale);
    // The origin now lies at the window's centre, so a card running from minus half to plus half
    // its size is centred at any scale.
    const QRectF card(-width / 2, -height / 2, width, height);
    painter.setPen(QPen(kCardBorder, 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 12, 12);

    const double left = card.left() + kCardPadding;
    const double actionsLeft = left + keysWidth + kColumnGap;
    double y = card.top() + kCardPadding;
    painter.setPen(kCardInk);
    painter.setFont(titleFont);
    painter.drawText(QRectF(left, y, width - 2 * kCardPadding, kTitleSize * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
                     Tr("HelpCard", kHelpTitle));
    // The title's box is 1.4 of its size but the step is 1.6, leaving 6 units clear above the
    // first row; the card's height counts the same 1.6.
    y += kTitleSize * 1.6;
    for (const HelpLine& line : lines) {
        painter.setFont(keysFont);
        painter.setPen(kCardKeys);
        painter.drawText(QRectF(left, y, keysWidth, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter, ShownKeys(line));
        painter.setFont(actionFont);
        painter.setPen(kCardInk);
        painter.drawText(QRectF(actionsLeft, y, actionWidth, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         ShownAction(line));
        y += kLineHeight;
    }
    // Undoes the translate, scale, pen and fonts, so whatever the caller paints next is
    // unaffected.
    painter.restore();
}

}  // namespace tarnby
