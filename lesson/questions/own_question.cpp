/*
 * Turns typed or pasted text into a question, or into a fault with its field and a message for the
 * pupil. Text goes through NormalizeEntry and may be split at its operation sign; CheckAddend then
 * tests each number before the pair is tested against the operation. CheckQuestionText takes a
 * whole line and hands its parts to CheckOwnQuestion. The functions at the end derive a question's
 * digit counts, pattern, text and result.
 */
#include "own_question.h"
#include "lesson/operations/operation_list.h"

#include "lesson/interface/interface_text.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
constexpr char16_t kFullWidthZero = u'０';
constexpr char16_t kFullWidthNine = u'９';
constexpr char16_t kFullWidthPlus = u'＋';
constexpr char16_t kFullWidthMinus = u'－';
constexpr char16_t kMinusSign = u'\u2212';

QString FieldName(int field, TOperation op)
{
    return OperationText(field == 1 ? FactsOf(op).firstName : FactsOf(op).secondName);
}

// One number, already normalised.
TEntryCheck CheckAddend(const QString& text, int field, TOperation op, int& value)
{
    // The tests run in order and the first fault found is the one told; value is written only when
    // all have passed.
    TEntryCheck c;
    auto fail = [&](TEntryFault fault, const QString& message) {
        c.fault = fault;
        c.faultyField = field;
        c.message = message;
        return c;
    };
    if (text.isEmpty()) return fail(TEntryFault::Empty, Tr("OwnQuestion", "請輸入") + FieldName(field, op));
    for (QChar ch : text)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return fail(TEntryFault::NotDigits, FieldName(field, op) + Tr("OwnQuestion", "只可以有數字"));
    const int longest = field == 1 ? op->questions.longestFirst : op->questions.longestSecond;
    if (text.size() > longest)
        return fail(TEntryFault::TooLong, FieldName(field, op) + (longest == kMaxAddendDigits
                                                                      ? Tr("OwnQuestion", "最多五位")
                                                                      : Tr("OwnQuestion", "最多%1位").arg(longest)));
    // A single 0 is a number and passes; 07 does not.
    if (text.size() > 1 && text[0] == QLatin1Char('0'))
        return fail(TEntryFault::LeadingZero, FieldName(field, op) + Tr("OwnQuestion", "不可以 0 開頭"));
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
        // Spaces inside a number go as well, so "45 73" becomes 4573, and "４５７３ ＋ ２８６９" becomes
        // 4573+2869.
        if (ch.isSpace()) continue;  // also the ideographic space U+3000
        if (c >= kFullWidthZero && c <= kFullWidthNine)
            out += QChar(u'0' + (c - kFullWidthZero));
        else if (c == kFullWidthPlus)
            out += QLatin1Char('+');
        else if (c == kFullWidthMinus || c == kMinusSign)
            out += QLatin1Char('-');
        else
            out += ch;
    }
    return out;
}

std::optional<TPastedQuestion> SplitPastedQuestion(const QString& text)
{
    const QString t = NormalizeEntry(text);
    // The first sign splits the text, so "1+2+3" gives "1" and "2+3", and the second part later
    // fails as NotDigits. Either part may be empty.
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (const auto op = OperationOfSign(t[i])) return TPastedQuestion{t.left(i), t.mid(i + 1), *op};
    }
    return std::nullopt;
}

TEntryCheck CheckOwnQuestion(const QString& first, const QString& second, TOperation op)
{
    QString a = NormalizeEntry(first);
    QString b = NormalizeEntry(second);
    if (a.isEmpty() && b.isEmpty()) {
        TEntryCheck c;
        c.fault = TEntryFault::Empty;
        c.faultyField = 1;
        c.message = Tr("OwnQuestion", op->texts.emptyEntry);
        return c;
    }
    // A whole question may stand in the first field. Its own sign then replaces the op passed in,
    // and the limits, names and result below follow that one. With a second number present no
    // split is tried, and a sign in the first fails as NotDigits.
    if (b.isEmpty()) {
        if (const auto parts = SplitPastedQuestion(a)) {
            a = parts->first;
            b = parts->second;
            op = parts->op;
        }
    }
    int n = 0, m = 0;
    if (TEntryCheck c = CheckAddend(a, 1, op, n); c.fault != TEntryFault::None) return c;
    if (TEntryCheck c = CheckAddend(b, 2, op, m); c.fault != TEntryFault::None) return c;
    if (!IsColumnQuestion(op, n, m)) {
        TEntryCheck c;
        c.fault = TEntryFault::Negative;
        c.faultyField = 2;
        c.message = Tr("OwnQuestion", "減數不可以大過被減數");
        return c;
    }
    TEntryCheck ok;
    ok.question = TQuestion{n, m, op};
    return ok;
}

TEntryCheck CheckQuestionText(const QString& text)
{
    const auto parts = SplitPastedQuestion(text);
    if (!parts) {
        TEntryCheck c;
        // Text without a sign, such as 4573, is a MissingAddend; blank text is Empty.
        c.fault = NormalizeEntry(text).isEmpty() ? TEntryFault::Empty : TEntryFault::MissingAddend;
        c.faultyField = 1;
        c.message = Tr("OwnQuestion", "請寫成「4573+2869」或「702-258」");
        return c;
    }
    // Caught here because CheckOwnQuestion() would report "4573+" as Empty, not as MissingAddend.
    if (parts->second.isEmpty()) {
        TEntryCheck c;
        c.fault = TEntryFault::MissingAddend;
        c.faultyField = 2;
        c.message = Tr("OwnQuestion", "請輸入") + FieldName(2, parts->op);
        return c;
    }
    return CheckOwnQuestion(parts->first, parts->second, parts->op);
}

int DigitCount(const TQuestion& q)
{
    return int(std::max(QString::number(q.n).size(), QString::number(q.m).size()));
}

int GridDigitCount(const TQuestion& q)
{
    // An operation with its own gridDigits rule decides the width; without one the longer number
    // does, so 58 and 167 need 3.
    return q.op->questions.gridDigits ? q.op->questions.gridDigits(q.n, q.m) : DigitCount(q);
}

QString CarryPattern(const TQuestion& q) { return ColumnPatternOf(q.op, q.n, q.m); }

QString CarryPatternCaption(const TQuestion& q)
{
    return Tr("OwnQuestion", "%1：%2").arg(OperationText(FactsOf(q.op).patternWord), CarryPattern(q));
}

QString QuestionText(const TQuestion& q)
{
    return QString::number(q.n) + QString::fromUtf8(FactsOf(q.op).typedSign) + QString::number(q.m);
}

long long AnswerOf(const TQuestion& q) { return ResultOf(q.op, q.n, q.m); }

}  // namespace uf_Tarnby
