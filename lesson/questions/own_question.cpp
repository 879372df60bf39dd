#include "own_question.h"

#include "lesson/interface_text.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
constexpr char16_t kFullWidthZero = u'０';
constexpr char16_t kFullWidthNine = u'９';
constexpr char16_t kFullWidthPlus = u'＋';

QString FieldName(int field) { return field == 1 ? Tr("OwnQuestion", "第一個加數") : Tr("OwnQuestion", "第二個加數"); }

// One addend, already normalised.
TEntryCheck CheckAddend(const QString& text, int field, int& value)
{
    TEntryCheck c;
    auto fail = [&](TEntryFault fault, const QString& message) {
        c.fault = fault;
        c.faultyField = field;
        c.message = message;
        return c;
    };
    if (text.isEmpty()) return fail(TEntryFault::Empty, Tr("OwnQuestion", "請輸入") + FieldName(field));
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return fail(TEntryFault::NotDigits, FieldName(field) + Tr("OwnQuestion", "只可以有數字"));
    if (text.size() > kMaxAddendDigits) return fail(TEntryFault::TooLong, FieldName(field) + Tr("OwnQuestion", "最多五位"));
    if (text.size() > 1 && text[0] == QLatin1Char('0'))
        return fail(TEntryFault::LeadingZero, FieldName(field) + Tr("OwnQuestion", "不可以 0 開頭"));
    value = text.toInt();
    return c;
}
}  // namespace

QString NormalizeEntry(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (ch.isSpace()) continue;  // also the ideographic space U+3000
        if (c >= kFullWidthZero && c <= kFullWidthNine)
            out += QChar(u'0' + (c - kFullWidthZero));
        else if (c == kFullWidthPlus)
            out += QLatin1Char('+');
        else
            out += ch;
    }
    return out;
}

std::optional<std::pair<QString, QString>> SplitPastedQuestion(const QString& text)
{
    const QString t = NormalizeEntry(text);
    const qsizetype plus = t.indexOf(QLatin1Char('+'));
    if (plus < 0) return std::nullopt;
    return std::make_pair(t.left(plus), t.mid(plus + 1));
}

TEntryCheck CheckOwnQuestion(const QString& first, const QString& second)
{
    QString a = NormalizeEntry(first);
    QString b = NormalizeEntry(second);
    if (a.isEmpty() && b.isEmpty()) {
        TEntryCheck c;
        c.fault = TEntryFault::Empty;
        c.faultyField = 1;
        c.message = Tr("OwnQuestion", "請輸入兩個加數");
        return c;
    }
    if (b.isEmpty()) {
        if (const auto parts = SplitPastedQuestion(a)) {
            a = parts->first;
            b = parts->second;
        }
    }
    int n = 0, m = 0;
    if (TEntryCheck c = CheckAddend(a, 1, n); c.fault != TEntryFault::None) return c;
    if (TEntryCheck c = CheckAddend(b, 2, m); c.fault != TEntryFault::None) return c;
    TEntryCheck ok;
    ok.question = TQuestion{n, m};
    return ok;
}

TEntryCheck CheckQuestionText(const QString& text)
{
    const auto parts = SplitPastedQuestion(text);
    if (!parts) {
        TEntryCheck c;
        c.fault = NormalizeEntry(text).isEmpty() ? TEntryFault::Empty : TEntryFault::MissingAddend;
        c.faultyField = 1;
        c.message = Tr("OwnQuestion", "請寫成「4573+2869」");
        return c;
    }
    if (parts->second.isEmpty()) {
        TEntryCheck c;
        c.fault = TEntryFault::MissingAddend;
        c.faultyField = 2;
        c.message = Tr("OwnQuestion", "請輸入第二個加數");
        return c;
    }
    return CheckOwnQuestion(parts->first, parts->second);
}

int DigitCount(const TQuestion& q)
{
    return int(std::max(QString::number(q.n).size(), QString::number(q.m).size()));
}

QString CarryPattern(const TQuestion& q)
{
    const int columns = DigitCount(q);
    QString pattern(columns, QLatin1Char('0'));
    int n = q.n, m = q.m, carry = 0;
    for (int k = columns - 1; k >= 0; --k) {
        carry = (n % 10 + m % 10 + carry) >= 10 ? 1 : 0;
        if (carry) pattern[k] = QLatin1Char('1');
        n /= 10;
        m /= 10;
    }
    return pattern;
}

QString CarryPatternCaption(const TQuestion& q) { return Tr("OwnQuestion", "進位：") + CarryPattern(q); }

QString QuestionText(const TQuestion& q) { return QString::number(q.n) + QLatin1Char('+') + QString::number(q.m); }

}  // namespace uf_Tarnby
