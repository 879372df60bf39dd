#include "worksheet.h"

#include "platform/colors.h"
#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

namespace uf_Tarnby {

namespace {
using namespace platform;

// Everything is laid out in tenths of a millimetre on an A4 page.
constexpr double kPageWidth = 2100;
constexpr double kPageHeight = 2970;
constexpr double kMargin = 150;
constexpr double kHeadingHeight = 260;  // title and the name line
constexpr double kFooterHeight = 60;

// A block of questions: how many across, the box size and the gaps.
struct TBlockLayout {
    int columns;
    double box;
    double numberHeight;  // the question's number above its boxes
    double gap;           // below a question
    int rowsPerPage() const
    {
        const double usable = kPageHeight - 2 * kMargin - kHeadingHeight - kFooterHeight;
        return int(usable / (numberHeight + 3 * box + gap));
    }
    int perPage() const { return columns * rowsPerPage(); }
};
// The pupils' pages: big boxes to write in. The key: the whole of a usual
// set on one page.
constexpr TBlockLayout kSheetLayout{3, 80, 60, 70};
constexpr TBlockLayout kKeyLayout{4, 50, 40, 30};

const QString kDigitFont = QString::fromUtf8(FontNames::InkFree);
const QString kChineseFont = QString::fromUtf8(FontNames::Kai);
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

QColor Color(TAlphaColor c) { return QColor::fromRgba(c); }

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

    // The title, and on the pupils' pages the line for name, class and date.
    void Heading(const QString& title, bool nameLine, const QString& note)
    {
        const double top = kMargin;
        Text(kChineseFont, 80, {kMargin, top, kPageWidth - 2 * kMargin, 100}, Qt::AlignLeft | Qt::AlignVCenter,
             title, Color(TAlphaColors::Navy));
        const double y = top + 130;
        if (!note.isEmpty()) {
            // How the set was made, on the line the pupils' pages give to the name; a long
            // list of patterns is cut in the middle, so the seed at its end stays.
            const double room = kPageWidth - 2 * kMargin;
            const QString shown = QFontMetricsF(MakeFont(kChineseFont, 36)).elidedText(note, Qt::ElideMiddle, room);
            Text(kChineseFont, 36, {kMargin, y, room, 80}, Qt::AlignLeft | Qt::AlignBottom, shown, QColor(Qt::gray));
        }
        if (nameLine) {
            // Each caption, then a line long enough to write on.
            const struct {
                const char* caption;
                double line;
            } fields[] = {{"姓名：", 600}, {"班別：", 250}, {"日期：", 400}};
            double x = kMargin;
            for (const auto& f : fields) {
                const QString caption = U(f.caption);
                const double w = TextWidth(kChineseFont, 48, caption);
                Text(kChineseFont, 48, {x, y, w + 10, 80}, Qt::AlignLeft | Qt::AlignBottom, caption, Qt::black);
                x += w + 10;
                Line({x, y + 78}, {x + f.line, y + 78}, 3, Qt::black);
                x += f.line + 60;
            }
        }
        Line({kMargin, top + kHeadingHeight - 30}, {kPageWidth - kMargin, top + kHeadingHeight - 30}, 4,
             Color(TAlphaColors::Skyblue));
    }

    void Footer(int page, int pages)
    {
        Text(kDigitFont, 36, {kMargin, kPageHeight - kMargin - kFooterHeight + 10, kPageWidth - 2 * kMargin, 50},
             Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(page).arg(pages), Qt::gray);
    }

    // One question in column form with its top-left corner at (left, top):
    // columns+1 boxes across (the left one holds "+" and the sum's leading
    // digit), rows for the two addends and the answer.
    void Question(const TBlockLayout& layout, int number, const TQuestion& q, int columns, double left, double top,
                  bool withAnswer)
    {
        const double b = layout.box;
        const double digit = 0.75 * b;  // as on the screen's grid
        Text(kDigitFont, layout.numberHeight * 0.8, {left, top, 4 * b, layout.numberHeight},
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("(%1)").arg(number), Color(TAlphaColors::Navy));
        const double y0 = top + layout.numberHeight;
        const int across = columns + 1;
        // The exercise book's boxes.
        for (int i = 0; i <= across; ++i)
            Line({left + i * b, y0}, {left + i * b, y0 + 3 * b}, 2, Color(TAlphaColors::Skyblue));
        for (int j = 0; j <= 3; ++j)
            Line({left, y0 + j * b}, {left + across * b, y0 + j * b}, 2, Color(TAlphaColors::Skyblue));
        // Digits by place value, the units in the rightmost box.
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
        Text(kDigitFont, 1.3 * digit, box(across, 1), Qt::AlignCenter, QStringLiteral("+"), Qt::black);
        // The rule under the addends and the line under the answer.
        Line({left, y0 + 2 * b}, {left + across * b, y0 + 2 * b}, 6, Qt::black);
        Line({left, y0 + 3 * b}, {left + across * b, y0 + 3 * b}, 4, Qt::black);
        if (!withAnswer) return;
        number_(static_cast<long long>(q.n) + q.m, 2, Color(TAlphaColors::Blue));
        // Carry marks, small, on the boundary of the column they carry into,
        // just above the rule (as the walkthrough leaves them); the highest
        // column's carry is the answer's leading digit instead.
        const QString pattern = CarryPattern(q);
        const int L = int(pattern.size());
        for (int k = 1; k < L; ++k) {
            if (pattern[L - k] != QLatin1Char('1')) continue;
            const double x = left + (across - k) * b;
            Text(kDigitFont, 0.6 * b, {x - b / 2, y0 + 1.45 * b, b, 0.55 * b}, Qt::AlignCenter,
                 QStringLiteral("1"), Color(TAlphaColors::Red));
        }
    }

private:
    QPainter& p_;
    int dpi_;
};

int PagesFor(int count, const TBlockLayout& layout) { return std::max(1, (count + layout.perPage() - 1) / layout.perPage()); }

}  // namespace

TWorksheetPages WorksheetPageCount(int questionCount)
{
    return {PagesFor(questionCount, kSheetLayout), PagesFor(questionCount, kKeyLayout)};
}

bool PaintWorksheet(QPagedPaintDevice& device, const TQuestionSet& set)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(device.width() / kPageWidth, device.height() / kPageHeight);
    PagePainter page(painter, device.logicalDpiY());

    // Every question is laid out with the set's widest column count, so the
    // boxes line up down the page.
    int columns = 1;
    for (const TQuestion& q : set.questions) columns = std::max(columns, DigitCount(q));
    const int count = int(set.questions.size());
    const TWorksheetPages pages = WorksheetPageCount(count);
    const int totalPages = pages.questions + pages.key;
    int pageNumber = 0;

    auto paintPart = [&](const TBlockLayout& layout, bool key) {
        const double cellWidth = (kPageWidth - 2 * kMargin) / layout.columns;
        const double rowHeight = layout.numberHeight + 3 * layout.box + layout.gap;
        const int partPages = PagesFor(count, layout);
        for (int p = 0; p < partPages; ++p) {
            if (pageNumber > 0) device.newPage();
            ++pageNumber;
            if (key)
                page.Heading(U("加法練習　答案"), false, set.origin);
            else
                page.Heading(U("加法練習"), true, QString());
            for (int slot = 0; slot < layout.perPage(); ++slot) {
                const int i = p * layout.perPage() + slot;
                if (i >= count) break;
                const double left = kMargin + (slot % layout.columns) * cellWidth;
                const double top = kMargin + kHeadingHeight + (slot / layout.columns) * rowHeight;
                page.Question(layout, i + 1, set.questions[i], columns, left, top, key);
            }
            page.Footer(pageNumber, totalPages);
        }
    };
    paintPart(kSheetLayout, false);
    paintPart(kKeyLayout, true);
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
        writer.setTitle(QStringLiteral("加法練習"));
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
