/*
 * Draws a pupil's answer, a word and a summary card over the question grid, and reports taps on
 * the carry places. Show stores the answer's address and look, then Place fits the sheet to the
 * grid pane and sets the tap targets; SetWord and SetCard store their text and repaint. Paint
 * works from that stored state. Drawing and tap targets share the geometry of AnswerCell and
 * CarryPlace, which count boxes from the sheet's right edge with column 0 the units.
 */
#include "practice_sheet.h"

#include "lesson/column_method/column_form.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace uf_Tarnby {

using uf_AnimationEffect::BoxSize;

namespace {
const QColor kPencil(0x33, 0x33, 0x33);                       // the pupil's own writing
const QColor kRightInk = ToQColor(TAlphaColors::Blue);          // as the walkthrough's answer digits
const QColor kCursorFill = ToQColor(TAlphaColors::Yellow, 0.25);  // as the walkthrough's highlight, lighter
const QColor kCursorLine = ToQColor(TAlphaColors::Steelblue);
const QColor kGentle(0xE0, 0x8A, 0x00);                         // amber: noticed, not alarming
const QColor kPlaceLine = ToQColor(TAlphaColors::LightSteelblue);
const QColor kWordInk = ToQColor(TAlphaColors::Steelblue);
const QColor kCardInk = ToQColor(TAlphaColors::Navy);
const QColor kCardBorder = ToQColor(TAlphaColors::LightSteelblue);
constexpr double kCursorLineWidth = 3;
constexpr double kPlaceSide = 0.34;     // of a box: the dashed square a carry goes in, under the rule
constexpr double kWordGap = 6;          // below the answer row
constexpr double kLeastWordSize = 22;   // read from the back of a room
constexpr double kWordSizeOfBox = 0.45;
constexpr double kCardTitleSize = 30;
constexpr double kCardLineSize = 24;
constexpr double kCardLineHeight = 40;
constexpr double kCardPadding = 24;
constexpr int kCarryPlaces = kDigitCounts;  // the tens up to one past the highest addend column

QString Family(const char* name) { return QString::fromUtf8(name); }
}  // namespace

// A carry place's tap target: a box over the place, drawing nothing itself.
class PracticeSheet::CarryTarget final : public TControl {
public:
    CarryTarget(PracticeSheet& sheet, int column) : TControl(&sheet), sheet_(sheet), column_(column)
    {
        SetParent(&sheet);
        SetHitTest(true);
        SetVisible(false);
    }
    int Column() const { return column_; }
    void ClickAt(QPointF) override
    {
        if (sheet_.onCarryTapped) sheet_.onCarryTapped(column_);
    }
    void Paint(QPainter&) override {}

private:
    PracticeSheet& sheet_;
    int column_;
};

PracticeSheet::PracticeSheet(TfMain& main) : TControl(&main), main_(main)
{
    SetParent(&main);
    SetHitTest(false);  // a double-click on the grid still reaches the window
    SetVisible(false);
    MakeCarryTargets();
}

void PracticeSheet::MakeCarryTargets()
{
    // The targets are made once, then shown or hidden by Place(). Column 0 has none, as nothing
    // carries into the units.
    for (int column = 1; column <= kCarryPlaces; ++column) carryTargets_.push_back(new CarryTarget(*this, column));
}

void PracticeSheet::Place()
{
    const TControl& grid = *main_.paneCAL_Left;
    // Position and size come first: CarryPlace() below measures from Width(), so an old width
    // would put the targets over the wrong columns.
    SetPosition(grid.X(), grid.Y());
    SetSize(grid.Width(), grid.Height());
    // Cells() counts the units too, so an answer of 4 cells has carry places at columns 1 to 3,
    // the same range PaintAnswer() draws.
    const int columns = answer_ ? answer_->Cells() - 1 : 0;
    for (CarryTarget* target : carryTargets_) {
        const QRectF place = CarryPlace(target->Column());
        target->SetPosition(place.x(), place.y());
        target->SetSize(place.width(), place.height());
        target->SetVisible(answer_ && answer_->HasCarryPlaces() && look_ != Look::Right && target->Column() <= columns);
    }
    Repaint();
}

void PracticeSheet::Show(const PracticeAnswer* answer, Look look, std::optional<int> wrongColumn)
{
    // The pointer is kept, not a copy: the answer must live until another Show() replaces it. When
    // Cells() changes, Show() or Place() is needed again, as the targets are set there and not in
    // Paint().
    answer_ = answer;
    look_ = look;
    // The column is dropped for other looks because PaintAnswer() and PaintWord() test
    // wrongColumn_, not look_, before using the amber.
    wrongColumn_ = look == Look::Wrong ? wrongColumn : std::nullopt;
    Place();
}

void PracticeSheet::SetWord(const QString& word)
{
    word_ = word;
    Repaint();
}

void PracticeSheet::SetCard(std::vector<QString> lines)
{
    card_ = std::move(lines);
    Repaint();
}

QRectF PracticeSheet::AnswerCell(int column) const
{
    const double b = BoxSize;
    // Two rows under the column form's first number, as the walkthrough writes
    // it; with no answer shown (a hint playing), the question on the grid's.
    const TOperation op = answer_ ? answer_->Question().op : main_.CommonOperation;
    // On a sheet 5 boxes wide, column 0 starts 4 boxes from the left and column 3 starts 1 box
    // from it.
    return {Width() - (column + 1) * b, AnswerRow(op) * b, b, b};
}

QRectF PracticeSheet::CarryPlace(int column) const
{
    // Where the walkthrough writes its carry mark: a box centred on the
    // boundary with the column the carry goes into.
    const double b = BoxSize;
    // Column 1 starts 1.5 boxes from the right edge, so its centre is 1 box in, on the line
    // between units and tens. Neighbouring places touch without overlapping, so a tap belongs to
    // one column.
    return {Width() - (column + 0.5) * b, column_form::kCarryMarkTop * b, b, b};
}

void PracticeSheet::Paint(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The order is the stacking: the card comes last to cover the writing. The tests are needed
    // too, since PaintAnswer() dereferences answer_ and PaintCard() takes card_.front().
    if (answer_) PaintAnswer(painter);
    if (!word_.isEmpty()) PaintWord(painter);
    if (!card_.empty()) PaintCard(painter);
    painter.restore();
}

void PracticeSheet::PaintAnswer(QPainter& painter) const
{
    const double b = BoxSize;
    const PracticeAnswer& answer = *answer_;
    if (wrongColumn_) {
        const QRectF cell = AnswerCell(*wrongColumn_);
        painter.fillRect(cell, QColor(kGentle.red(), kGentle.green(), kGentle.blue(), 45));
        painter.fillRect(QRectF(cell.left() + b * 0.15, cell.bottom() - kCursorLineWidth - 2, b * 0.7, kCursorLineWidth),
                         kGentle);
    }
    // With NextCell() at Cells() there is no cell left to write in, so no cursor is drawn.
    if (look_ == Look::Writing && answer.NextCell() < answer.Cells()) {
        const QRectF cell = AnswerCell(answer.NextCell());
        painter.fillRect(cell, kCursorFill);
        painter.fillRect(QRectF(cell.left() + b * 0.15, cell.bottom() - kCursorLineWidth - 2, b * 0.7, kCursorLineWidth),
                         kCursorLine);
    }
    const QString ink = Family(FontNames::InkFree);
    painter.setPen(look_ == Look::Right ? kRightInk : kPencil);
    const auto& digits = answer.Digits();
    // Digits are held units first: for 814, index 0 is the 4 and lands in the rightmost cell.
    for (int i = 0; i < int(digits.size()); ++i)
        DrawText(painter, ink, main_.nfSize, AnswerCell(i), Qt::AlignCenter, QString::number(digits[std::size_t(i)]));
    const double markSize = column_form::kCarryMarkSize * b;
    for (int column = 1; answer.HasCarryPlaces() && column < answer.Cells(); ++column) {
        const QRectF place = CarryPlace(column);
        // A mark the pupil wrote is drawn under every look; the dashed empty places go once the
        // answer is right.
        if (answer.CarryAt(column)) {
            painter.setPen(kPencil);
            DrawText(painter, ink, markSize, place, Qt::AlignCenter, QStringLiteral("1"));
        } else if (look_ != Look::Right) {
            const double side = kPlaceSide * b;
            QPen dashed(kPlaceLine, 1, Qt::DashLine);
            painter.setPen(dashed);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(place.center().x() - side / 2, place.center().y() - side / 2, side, side));
        }
    }
}

// The floor takes over when a box is under about 49: a box of 40 would give 18, so 22 is used.
double PracticeSheet::WordSize() const { return std::max(kLeastWordSize, kWordSizeOfBox * BoxSize); }

QRectF PracticeSheet::WordBox() const
{
    if (word_.isEmpty()) return {};
    const double size = WordSize();
    const double right = Width() - BoxSize * 0.1;
    // Capped at right, so the box's left edge stays at 0 or more however long the word is.
    const double width = std::min(TextWidth(Family(FontNames::Kai), size, word_), right);
    return {right - width, AnswerCell(0).bottom() + kWordGap, width, size * 1.6};
}

void PracticeSheet::PaintWord(QPainter& painter) const
{
    const QRectF box = WordBox();
    painter.setPen(wrongColumn_ ? kGentle.darker(130) : kWordInk);
    // Right-aligned in a box from the sheet's left, so a word wider than
    // measured is never cut.
    DrawText(painter, Family(FontNames::Kai), WordSize(), QRectF(0, box.top(), box.right(), box.height()),
             Qt::AlignRight | Qt::AlignTop, word_);
}

void PracticeSheet::PaintCard(QPainter& painter) const
{
    const QString kai = Family(FontNames::Kai);
    double width = TextWidth(kai, kCardTitleSize, card_.front());
    for (std::size_t i = 1; i < card_.size(); ++i) width = std::max(width, TextWidth(kai, kCardLineSize, card_[i]));
    width += 2 * kCardPadding;
    // A title and two lines give 48 + 48 + 80 = 176. An empty card_ must not get here, as size() -
    // 1 would wrap round.
    const double height = 2 * kCardPadding + kCardTitleSize * 1.6 + double(card_.size() - 1) * kCardLineHeight;
    const QRectF card((Width() - width) / 2, (Height() - height) / 2, width, height);
    QPainterPath path;
    path.addRoundedRect(card, 12, 12);
    painter.fillPath(path, Qt::white);
    painter.setPen(QPen(kCardBorder, 2));
    painter.drawPath(path);
    painter.setPen(kCardInk);
    QRectF line(card.left() + kCardPadding, card.top() + kCardPadding, width - 2 * kCardPadding, kCardTitleSize * 1.6);
    DrawText(painter, kai, kCardTitleSize, line, Qt::AlignHCenter | Qt::AlignTop, card_.front());
    // Moves past the title while the rectangle still has the title's height of 48; setting the
    // line height first would move it by 40 and overlap the title.
    line.translate(0, line.height());
    line.setHeight(kCardLineHeight);
    for (std::size_t i = 1; i < card_.size(); ++i) {
        DrawText(painter, kai, kCardLineSize, line, Qt::AlignLeft | Qt::AlignVCenter, card_[i]);
        line.translate(0, kCardLineHeight);
    }
}

}  // namespace uf_Tarnby
