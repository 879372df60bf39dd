#include "classroom_cover.h"

#include <QPainter>
#include <algorithm>

namespace tarnby {

namespace {
// The card in the form's units; it grows with the window as the lesson does.
constexpr double kCardWidth = 760;
constexpr double kCardPadding = 28;
constexpr double kTitleSize = 30;
constexpr double kLineSize = 21;
constexpr double kLineHeight = 34;
constexpr double kKeysColumn = 270;  // where the actions start, from the card's text edge
const QColor kCardInk = platform::ToQColor(platform::TAlphaColors::Navy);  // as the digit-count options
const QColor kCardKeys = platform::ToQColor(platform::TAlphaColors::Steelblue);
const QColor kCardBorder = platform::ToQColor(platform::TAlphaColors::LightSteelblue);
const QColor kVeil(0, 0, 0, 110);  // the lesson stays faintly visible behind the card

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

const std::vector<ClassroomCover::HelpLine>& ClassroomCover::HelpLines()
{
    static const std::vector<HelpLine> lines{
        {"PageDown  →  空白鍵  Enter", "下一步"},
        {"PageUp  ←  Backspace", "回到這一步的開頭（連按：上一步）"},
        {"Home", "同一題從頭再示範"},
        {"P  Pause", "暫停／繼續"},
        {"S", "逐步模式（每步停下，按下一步繼續）"},
        {"B  或  .", "黑畫面（按任何鍵返回）"},
        {"W  或  ,", "白畫面（按任何鍵返回）"},
        {"1 至 5", "一位數至五位數"},
        {"F5  F11", "全螢幕"},
        {"Z", "只看方格"},
        {"Esc", "關閉此卡／離開只看方格／離開全螢幕"},
        {"F1  或  ?", "此說明（按任何鍵關閉）"},
    };
    return lines;
}

ClassroomCover::ClassroomCover(platform::TForm& form) : form_(form) {}

void ClassroomCover::Show(Kind kind)
{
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
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(window, kVeil);
    // As large as the whole lesson is drawn in this window, focus view or not.
    const double scale = std::min(window.width() / form_.ClientWidth(), window.height() / form_.ClientHeight());
    const auto& lines = HelpLines();
    const double height = 2 * kCardPadding + kTitleSize * 1.6 + double(lines.size()) * kLineHeight;
    painter.translate(window.center());
    painter.scale(scale, scale);
    const QRectF card(-kCardWidth / 2, -height / 2, kCardWidth, height);
    painter.setPen(QPen(kCardBorder, 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 12, 12);

    const double left = card.left() + kCardPadding;
    const double textWidth = card.width() - 2 * kCardPadding;
    double y = card.top() + kCardPadding;
    painter.setPen(kCardInk);
    painter.setFont(platform::MakeFont(U(platform::FontNames::Kai), kTitleSize));
    painter.drawText(QRectF(left, y, textWidth, kTitleSize * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
                     U("遙控器與鍵盤"));
    y += kTitleSize * 1.6;
    const QFont keysFont = platform::MakeFont(U(platform::FontNames::StyleDefault), kLineSize * 0.85);
    const QFont actionFont = platform::MakeFont(U(platform::FontNames::Kai), kLineSize);
    for (const HelpLine& line : lines) {
        painter.setFont(keysFont);
        painter.setPen(kCardKeys);
        painter.drawText(QRectF(left, y, kKeysColumn - 10, kLineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         U(line.keys));
        painter.setFont(actionFont);
        painter.setPen(kCardInk);
        painter.drawText(QRectF(left + kKeysColumn, y, textWidth - kKeysColumn, kLineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, U(line.action));
        y += kLineHeight;
    }
    painter.restore();
}

}  // namespace tarnby
