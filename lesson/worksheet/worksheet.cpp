#include "worksheet.h"

#include "worksheet_layout.h"

#include "lesson/column_method/column_form.h"
#include "lesson/operations/operation_list.h"
#include "lesson/interface/interface_text.h"
#include "platform/colors.h"
#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace uf_Tarnby {

namespace {
using namespace platform;

using namespace worksheet_page;

const QString kDigitFont = QString::fromUtf8(FontNames::InkFree);
const QString kChineseFont = QString::fromUtf8(FontNames::Kai);
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QColor Color(TAlphaColor c) { return QColor::fromRgba(c); }

constexpr double kTitleSize = 80;
constexpr double kNoteSize = 36;
constexpr double kNameLineSize = 48;

// A note too long for its line loses whole items from the middle of its list
// ("由進位 00001、00010、…、11011 造出，種子 5"), so no pattern is cut in two
// and the seed at its end stays.
QString ShortenedNote(const QString& note, double room)
{
    const QFontMetricsF metrics(MakeFont(kChineseFont, kNoteSize));
    if (metrics.horizontalAdvance(note) <= room) return note;
    const QString separator = Tr("Worksheet", "、");
    const QStringList items = note.split(separator);
    for (int shown = int(items.size()) - 1; shown >= 2; --shown) {
        const int head = (shown + 1) / 2;
        const QString text = items.mid(0, head).join(separator) + separator + U("…") + separator +
                             items.mid(items.size() - (shown - head)).join(separator);
        if (metrics.horizontalAdvance(text) <= room) return text;
    }
    return metrics.elidedText(note, Qt::ElideMiddle, room);  // not a list
}

// The size of a question's boxes and how many of them across.
struct TQuestionBlock {
    double box;
    int boxesWide;
};

// The lines its method writes between the rule and the answer.
std::vector<QString> RowsBeforeAnswer(const TQuestion& q)
{
    const auto rows = q.op->worked.rowsBeforeAnswer;
    return rows ? rows(q.n, q.m) : std::vector<QString>{};
}

// A question's rows of boxes: its two numbers, the lines before the answer
// and the answer, under the row a subtraction keeps for its borrow marks.
int RowsOf(const TQuestion& q) { return FactsOf(q.op).topRow + kQuestionRows + int(RowsBeforeAnswer(q).size()); }

class PagePainter {
public:
    PagePainter(QPainter& painter, int logicalDpi) : p_(painter), dpi_(logicalDpi) {}

    void Text(const QString& family, double size, const QRectF& box, int flags, const QString& text, QColor color)
    {
        p_.setPen(color);
        DrawText(p_, family, size, box, flags, text, dpi_);
    }
    void Line(QPointF a, QPointF b, double width, QColor color)
    {
        p_.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(a, b);
    }

    // The title, and on the pupils' pages the line for name, class, number and date.
    void Heading(const QString& title, bool nameLine, const QString& note)
    {
        const double top = kMargin;
        Text(kChineseFont, kTitleSize, {kMargin, top, kUsableWidth, 100}, Qt::AlignLeft | Qt::AlignVCenter, title,
             Color(TAlphaColors::Navy));
        const double y = top + 130;
        if (!note.isEmpty()) {
            // How the set was made, on the line the pupils' pages give to the name.
            Text(kChineseFont, kNoteSize, {kMargin, y, kUsableWidth, 80}, Qt::AlignLeft | Qt::AlignBottom,
                 ShortenedNote(note, kUsableWidth), QColor(Qt::gray));
        }
        if (nameLine) NameLine(y);
        Line({kMargin, top + kHeadingHeight - 30}, {kWidth - kMargin, top + kHeadingHeight - 30}, 4,
             Color(TAlphaColors::Skyblue));
    }

    void Footer(int page, int pages)
    {
        Text(kDigitFont, 36, {kMargin, kHeight - kMargin - kFooterHeight + 10, kUsableWidth, 50},
             Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(page).arg(pages), Qt::gray);
    }

    // One question in column form with its top-left corner at (left, top):
    // boxesWide boxes across (the left one holds "+" and the sum's leading
    // digit), rows for the two addends and the answer.
    void Question(const TQuestionBlock& block, int number, const TQuestion& q, double left, double top,
                  bool withAnswer)
    {
        const double b = block.box;
        const double numberHeight = kNumberBoxes * b;
        const double digit = column_form::kDigitSize * b;
        Text(kDigitFont, 0.8 * numberHeight, {left, top, 4 * b, numberHeight}, Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("(%1)").arg(number), Color(TAlphaColors::Navy));
        const int rows = RowsOf(q);
        const double boxesTop = top + numberHeight;
        const int across = block.boxesWide;
        // The exercise book's boxes.
        for (int i = 0; i <= across; ++i)
            Line({left + i * b, boxesTop}, {left + i * b, boxesTop + rows * b}, 2, Color(TAlphaColors::Skyblue));
        for (int j = 0; j <= rows; ++j)
            Line({left, boxesTop + j * b}, {left + across * b, boxesTop + j * b}, 2, Color(TAlphaColors::Skyblue));
        // Digits by place value, the units in the rightmost box; rows counted
        // from the first number's, as on the screen's grid.
        const double y0 = boxesTop + FactsOf(q.op).topRow * b;
        auto box = [&](int fromRight, int row) {
            return QRectF(left + (across - fromRight) * b, y0 + row * b, b, b);
        };
        auto number_ = [&](long long value, int row, QColor color) {
            const QString text = QString::number(value);
            for (int i = 0; i < text.size(); ++i)
                Text(kDigitFont, digit, box(int(text.size()) - i, row), Qt::AlignCenter, text.mid(i, 1), color);
        };
        number_(q.n, 0, Qt::black);
        number_(q.m, 1, Qt::black);
        Text(kDigitFont, 1.3 * digit, box(across, 1), Qt::AlignCenter, ShownSign(q.op), Qt::black);
        // The rule under the two numbers, a second one under the lines
        // written before the answer, if any, and the line under the answer.
        const std::vector<QString> before = RowsBeforeAnswer(q);
        const int answerRow = 2 + int(before.size());
        Line({left, y0 + 2 * b}, {left + across * b, y0 + 2 * b}, 6, Qt::black);
        if (!before.empty())
            Line({left, y0 + answerRow * b}, {left + across * b, y0 + answerRow * b}, 6, Qt::black);
        Line({left, y0 + (answerRow + 1) * b}, {left + across * b, y0 + (answerRow + 1) * b}, 4, Qt::black);
        if (!withAnswer) return;
        for (std::size_t r = 0; r < before.size(); ++r) {
            const QString& line = before[r];
            for (int i = 0; i < line.size(); ++i)
                Text(kDigitFont, digit, box(int(line.size()) - i, 2 + int(r)), Qt::AlignCenter, line.mid(i, 1),
                     Color(TAlphaColors::Blue));
        }
        number_(AnswerOf(q), answerRow, Color(TAlphaColors::Blue));
        Marks(q, b, [&](int fromRight) { return box(fromRight, 0); },
              [&](int column) { return left + (across - column - 1) * b; }, y0);
    }

private:
    // The method's marks where the walkthrough leaves them. A carry stands on
    // the boundary with the column carried into, just under the rule, and is
    // as much as the part says (a sum's 1, a product's 2 to 8). A value
    // lent from is crossed out with a short stroke and its new value written
    // small above it; the ten that arrives is small beside the value it joins.
    // `firstBox` is the first number's box of a column (1 the units);
    // `boundary` the x of a column's left edge (0 the units).
    template <class BoxOf, class BoundaryOf>
    void Marks(const TQuestion& q, double b, BoxOf firstBox, BoundaryOf boundary, double y0)
    {
        const QColor red = Color(TAlphaColors::Red);
        std::vector<int> level(std::size_t(DigitCount(q)) + 1, 0);
        auto centre = [&](int column, int atLevel) {
            const QRectF cell = firstBox(column + 1);
            return QPointF(cell.center().x(), cell.center().y() - column_form::kBorrowLevelRise[atLevel] * b);
        };
        for (const TColumnMark& m : q.op->worked.marks(q.n, q.m)) {
            switch (m.kind) {
            case TColumnMark::Kind::Carried: {
                const double x = boundary(m.column);
                Text(kDigitFont, column_form::kCarryMarkSize * b,
                     {x - b / 2, y0 + column_form::kCarryMarkTop * b, b, b}, Qt::AlignCenter,
                     QString::number(m.value), red);
                break;
            }
            case TColumnMark::Kind::Lent: {
                const int shown = level[std::size_t(m.column)];
                const double length =
                    (shown == 0 ? column_form::kStrikeLength : column_form::kMarkStrikeLength) * b;
                const QPointF c = centre(m.column, shown);
                // The stroke rises to the right, as the screen's turns by the same angle.
                const double rad = column_form::kStrikeAngle * std::numbers::pi / 180;
                const QPointF half(std::cos(rad) * length / 2, std::sin(rad) * length / 2);
                Line(c - half, c + half, 3, red);
                const QPointF at = centre(m.column, m.level);
                Text(kDigitFont, column_form::kBorrowMarkSize * b, {at.x() - b / 2, at.y() - b / 2, b, b},
                     Qt::AlignCenter, QString::number(m.value), red);
                level[std::size_t(m.column)] = m.level;
                break;
            }
            case TColumnMark::Kind::ReceivedTen: {
                const int at = m.level;
                const QPointF c = centre(m.column, at) -
                                  QPointF(column_form::kReceivedTenLeft[at] * b, column_form::kReceivedTenRise * b);
                Text(kDigitFont, column_form::kReceivedTenSize * b, {c.x() - b / 2, c.y() - b / 2, b, b},
                     Qt::AlignCenter, QStringLiteral("1"), red);
                break;
            }
            }
        }
    }

    // Each caption, then a line to write on: the name's long, the class's and
    // the pupil's number short, all within the page's margins.
    void NameLine(double y)
    {
        const struct {
            const char* caption;
            double share;  // of the room the lines get
        } fields[] = {{QT_TRANSLATE_NOOP("Worksheet", "姓名："), 3},
                      {QT_TRANSLATE_NOOP("Worksheet", "班別："), 1},
                      {QT_TRANSLATE_NOOP("Worksheet", "學號："), 1},
                      {QT_TRANSLATE_NOOP("Worksheet", "日期："), 2}};
        constexpr double kCaptionGap = 10, kFieldGap = 50;
        double captions = 0, shares = 0;
        for (const auto& f : fields) {
            captions += TextWidth(kChineseFont, kNameLineSize, Tr("Worksheet", f.caption)) + kCaptionGap;
            shares += f.share;
        }
        const double lines = kUsableWidth - captions - kFieldGap * (std::size(fields) - 1);
        double x = kMargin;
        for (const auto& f : fields) {
            const QString caption = Tr("Worksheet", f.caption);
            const double w = TextWidth(kChineseFont, kNameLineSize, caption);
            Text(kChineseFont, kNameLineSize, {x, y, w + kCaptionGap, 80}, Qt::AlignLeft | Qt::AlignBottom, caption,
                 Qt::black);
            x += w + kCaptionGap;
            const double length = lines * f.share / shares;
            Line({x, y + 78}, {x + length, y + 78}, 3, Qt::black);
            x += length + kFieldGap;
        }
    }

    QPainter& p_;
    int dpi_;
};

// Boxes across a question: the widest question's digits and one more, and
// as many as the longest line it writes (a product may be longer still).
int BoxesWide(const TQuestionSet& set)
{
    int boxes = 2;
    for (const TQuestion& q : set.questions) {
        boxes = std::max({boxes, DigitCount(q) + 1, int(QString::number(AnswerOf(q)).size())});
        for (const QString& line : RowsBeforeAnswer(q)) boxes = std::max(boxes, int(line.size()));
    }
    return boxes;
}

// Rows of boxes a question of the set takes on the page: the most any has.
int BoxesHigh(const TQuestionSet& set)
{
    int rows = kQuestionRows;
    for (const TQuestion& q : set.questions) rows = std::max(rows, RowsOf(q));
    return rows;
}

}  // namespace

TWorksheetPages WorksheetPageCount(const TQuestionSet& set)
{
    const int count = int(set.questions.size());
    return {LayOutQuestions(count, BoxesWide(set), kPupilBoxes, BoxesHigh(set)).pages,
            LayOutQuestions(count, BoxesWide(set), kKeyBoxes, BoxesHigh(set)).pages};
}

QString WorksheetTitle(const TQuestionSet& set)
{
    // The default's title for a set of none.
    TOperation only;
    bool any = false;
    for (const TQuestion& q : set.questions) {
        if (any && !(q.op == only)) return Tr("Worksheet", kMixedWorksheetTitle);
        only = q.op;
        any = true;
    }
    return Tr("Worksheet", only->texts.worksheetTitle);
}

bool PaintWorksheet(QPagedPaintDevice& device, const TQuestionSet& set)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(device.width() / kWidth, device.height() / kHeight);
    PagePainter page(painter, device.logicalDpiY());

    // Every question is laid out with the set's widest column count, so the
    // boxes line up down the page.
    const int boxesWide = BoxesWide(set);
    const int count = int(set.questions.size());
    const TWorksheetPages pages = WorksheetPageCount(set);
    const int totalPages = pages.questions + pages.key;
    int pageNumber = 0;

    auto paintPart = [&](TBoxRange boxes, bool key) {
        const TSheetLayout layout = LayOutQuestions(count, boxesWide, boxes, BoxesHigh(set));
        const TQuestionBlock block{layout.box, boxesWide};
        // Each question centred in its share of the page's width.
        const double inset = (layout.columnPitch - boxesWide * layout.box) / 2;
        for (int p = 0; p < layout.pages; ++p) {
            if (pageNumber > 0) device.newPage();
            ++pageNumber;
            if (key)
                page.Heading(Tr("Worksheet", "%1　答案").arg(WorksheetTitle(set)), false, set.origin);
            else
                page.Heading(WorksheetTitle(set), true, QString());
            for (int slot = 0; slot < layout.perPage; ++slot) {
                const int i = p * layout.perPage + slot;
                if (i >= count) break;
                const double left = kMargin + (slot % layout.across) * layout.columnPitch + inset;
                const double top = kMargin + kHeadingHeight + (slot / layout.across) * layout.rowPitch;
                page.Question(block, i + 1, set.questions[std::size_t(i)], left, top, key);
            }
            page.Footer(pageNumber, totalPages);
        }
    };
    paintPart(kPupilBoxes, false);
    paintPart(kKeyBoxes, true);
    return painter.end();
}

platform::FileFailure WriteWorksheetPdf(const TQuestionSet& set, const QString& path)
{
    QSaveFile file(path);
    if (platform::FileFailure failure = platform::OpenSaveFile(file)) return failure;
    bool painted = false;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(300);
        writer.setTitle(WorksheetTitle(set));
        writer.setCreator(QStringLiteral("Tarnby"));
        painted = PaintWorksheet(writer, set);
    }
    if (!painted) {
        file.cancelWriting();
        return {platform::FileFailure::Kind::Other, QStringLiteral("the PDF could not be drawn")};
    }
    return platform::CommitSaveFile(file);
}

}  // namespace uf_Tarnby
