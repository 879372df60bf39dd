#include "class_table.h"

#include "lesson/operations/operation_list.h"

#include <QStringList>
#include <algorithm>

namespace uf_Tarnby {

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Where a diagnosis stands in the table: by operation, then its catalogue's
// order, unclear last.
int Rank(const TDiagnosis& d)
{
    const std::span<const TMethodEntry> catalogue = Catalogue(d.operation);
    int place = int(catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (d.method == catalogue[i].method) place = int(i);
    return OperationIndex(d.operation) * (kMethodCount + 1) + place;
}

// One CSV field. A field a spreadsheet would take for a formula (=, +, -, @,
// a tab or a return first) is written as text, so a typed name never runs as
// one; quotes, commas and line breaks are quoted as CSV quotes them.
QString Field(QString text)
{
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && kFormulaStarts.contains(text.front())) text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r'))) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}
}  // namespace

QString DiagnosisName(const TDiagnosis& diagnosis)
{
    return diagnosis.method ? U(Entry(*diagnosis.method).name) : U("未能確定");
}

void ClassTable::Add(TPupilRow row)
{
    if (!row.pupil.trimmed().isEmpty()) {
        const QString name = row.pupil.trimmed();
        for (TPupilRow& old : rows_)
            if (old.pupil.trimmed() == name && old.diagnosis.operation == row.diagnosis.operation) {
                old = std::move(row);
                return;
            }
    }
    rows_.push_back(std::move(row));
}

std::vector<TPupilRow> ClassTable::ByDiagnosis() const
{
    std::vector<TPupilRow> rows = rows_;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TPupilRow& a, const TPupilRow& b) { return Rank(a.diagnosis) < Rank(b.diagnosis); });
    return rows;
}

QByteArray ClassTable::Csv() const
{
    QStringList lines;
    lines += QStringList{U("學生"), U("診斷"), U("代號"), U("作答題數"), U("答對"), U("題數"), U("顯示診斷的題目"), U("運算")}
                 .join(QLatin1Char(','));
    for (const TPupilRow& row : ByDiagnosis()) {
        QStringList evidence;
        for (int n : row.evidence) evidence += QString::number(n);
        const QString id = row.diagnosis.method ? QLatin1String(Entry(*row.diagnosis.method).id)
                                                : QStringLiteral("unclear");
        lines += QStringList{Field(row.pupil), Field(DiagnosisName(row.diagnosis)), id,
                             QString::number(row.diagnosis.answered), QString::number(row.right),
                             QString::number(row.questions), Field(evidence.join(QLatin1Char(' '))),
                             U(FactsOf(row.diagnosis.operation).name)}
                     .join(QLatin1Char(','));
    }
    // CRLF as CSV has it; the byte-order mark tells a spreadsheet it is UTF-8.
    return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

std::vector<TPupilRow> PupilRows(const QString& pupil, const std::vector<TPupilAnswer>& answers)
{
    std::vector<TPupilRow> rows;
    for (const TDiagnosis& d : DiagnoseEach(answers)) {
        if (d.answered == 0) continue;
        TPupilRow row{pupil, d, d.explained[std::size_t(TMethod::Correct)], 0, {}};
        row.questions = int(std::count_if(answers.begin(), answers.end(),
                                          [&d](const TPupilAnswer& a) { return a.question.op == d.operation; }));
        for (std::size_t i : d.evidence) row.evidence.push_back(int(i) + 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

platform::FileFailure ClassTable::Save(const QString& path) const { return platform::WriteWholeFile(path, Csv()); }

}  // namespace uf_Tarnby
