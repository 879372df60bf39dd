/*
 * Turns typed text into a multiplication, or into the first fault found and the field it lies in.
 * Both public readers end in ReadSides, which checks the multiplicand before the multiplier, so
 * one fault is reported even when both numbers are wrong.
 */
#include "multiplication_reader.h"

#include "multiplication_limits.h"
#include "multiplication_sign.h"

#include <algorithm>
#include <string_view>

namespace uf_Tarnby {

namespace {
// The view is built from the terminated array and ends before its null, so a null character does
// not count as a sign.
bool IsTimesSign(QChar c) { return std::u16string_view(kTimesSigns).find(c.unicode()) != std::u16string_view::npos; }

// 0 to 9 only: a digit of another script is no digit the grid writes.
bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

TMultiplicationEntry Fault(TEntryFault fault, int field)
{
    TMultiplicationEntry e;
    e.fault = fault;
    e.faultyField = field;
    return e;
}

// One number, already normalised, of at most maxDigits digits.
std::optional<TMultiplicationEntry> CheckNumber(const QString& text, int field, int maxDigits, int& value)
{
    // The order decides which fault is named: "007" is LeadingZero as a multiplicand but TooLong
    // as a multiplier. A lone "0" passes, and toInt sees only a short run of digits.
    if (text.isEmpty()) return Fault(TEntryFault::Empty, field);
    if (!std::all_of(text.begin(), text.end(), IsDigit)) return Fault(TEntryFault::NotDigits, field);
    if (text.size() > maxDigits) return Fault(TEntryFault::TooLong, field);
    if (text.size() > 1 && text[0] == QLatin1Char('0')) return Fault(TEntryFault::LeadingZero, field);
    value = text.toInt();
    return std::nullopt;
}

TMultiplicationEntry ReadSides(const QString& multiplicand, const QString& multiplier)
{
    int a = 0, b = 0;
    if (auto fault = CheckNumber(multiplicand, 1, kMaxMultiplicandDigits, a)) return *fault;
    if (auto fault = CheckNumber(multiplier, 2, kMaxMultiplierDigits, b)) return *fault;
    TMultiplicationEntry ok;
    ok.question = TMultiplication{a, b};
    return ok;
}
}  // namespace

std::optional<TMultiplicationSides> SplitMultiplication(const QString& text)
{
    const QString t = NormalizeEntry(text);
    // The first sign cuts the text: "3×4×5" gives "3" and "4×5", which CheckNumber then refuses as
    // NotDigits.
    for (qsizetype i = 0; i < t.size(); ++i)
        if (IsTimesSign(t[i])) return TMultiplicationSides{t.left(i), t.mid(i + 1)};
    return std::nullopt;
}

TMultiplicationEntry ReadMultiplicationFields(const QString& multiplicand, const QString& multiplier)
{
    QString a = NormalizeEntry(multiplicand);
    QString b = NormalizeEntry(multiplier);
    if (a.isEmpty() && b.isEmpty()) return Fault(TEntryFault::Empty, 1);
    // With the second field filled, a sign in the first is not split and becomes NotDigits there.
    // A plain "347" has nothing to split and ends as Empty on field 2.
    if (b.isEmpty()) {
        if (const auto sides = SplitMultiplication(a)) {
            a = sides->multiplicand;
            b = sides->multiplier;
        }
    }
    return ReadSides(a, b);
}

TMultiplicationEntry ReadMultiplicationText(const QString& text)
{
    const auto sides = SplitMultiplication(text);
    if (!sides) {
        const QString t = NormalizeEntry(text);
        if (t.isEmpty()) return Fault(TEntryFault::Empty, 1);
        // Digits alone are a multiplicand waiting for its multiplier.
        return std::all_of(t.begin(), t.end(), IsDigit) ? Fault(TEntryFault::MissingAddend, 2)
                                                       : Fault(TEntryFault::NotDigits, 1);
    }
    // Comes before ReadSides, which would call the gap Empty: "347×" is MissingAddend on field 2,
    // while "×" alone goes on and is Empty on field 1.
    if (sides->multiplier.isEmpty() && !sides->multiplicand.isEmpty()) return Fault(TEntryFault::MissingAddend, 2);
    return ReadSides(sides->multiplicand, sides->multiplier);
}

}  // namespace uf_Tarnby
