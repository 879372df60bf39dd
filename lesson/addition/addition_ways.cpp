#include "addition_ways.h"

#include "addition_part.h"
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/diagnosis/place_values.h"
#include "lesson/interface/interface_text.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
constexpr TQuestion Plus(int n, int m) { return {n, m, kAddition}; }

const TMethodEntry kCatalogue[]{
    {TMethod::Correct, "correct", QT_TRANSLATE_NOOP("ErrorCatalogue", "正確"), Plus(58, 67)},
    {TMethod::NoCarry, "no-carry", QT_TRANSLATE_NOOP("ErrorCatalogue", "忘記加進位"), Plus(58, 67)},
    {TMethod::WholeColumnSums, "whole-column-sums", QT_TRANSLATE_NOOP("ErrorCatalogue", "每位寫出整個和"), Plus(58, 67)},
    {TMethod::CarryEveryColumn, "carry-every-column", QT_TRANSLATE_NOOP("ErrorCatalogue", "每位都加進位"), Plus(23, 14)},
    {TMethod::ReversedCarry, "reversed-carry", QT_TRANSLATE_NOOP("ErrorCatalogue", "進位寫反"), Plus(58, 67)},
    {TMethod::Misaligned, "misaligned", QT_TRANSLATE_NOOP("ErrorCatalogue", "數位沒有對齊"), Plus(345, 27)},
};

bool IsAdditionMethod(TMethod method)
{
    return std::any_of(std::begin(kCatalogue), std::end(kCatalogue), [method](const TMethodEntry& e) { return e.method == method; });
}

// One column as a method adds it: the carry that came in, the sum with it,
// what the column writes.
struct TColumnStep {
    int carryIn = 0;
    int sum = 0;
    int written = 0;
};

// One column of an addition as a method adds it; a method not of addition's
// adds rightly.
std::vector<TColumnStep> WalkAddition(TMethod method, const TQuestion& q)
{
    if (!IsAdditionMethod(method)) method = TMethod::Correct;
    if (method == TMethod::Misaligned) {
        // The shorter addend set under the left of the longer, then added rightly.
        const int gap = int(DigitsByPlace(q.n).size()) - int(DigitsByPlace(q.m).size());
        const TQuestion shifted =
            gap >= 0 ? TQuestion{q.n, q.m * TenTo(gap), q.op} : TQuestion{q.n * TenTo(-gap), q.m, q.op};
        return WalkAddition(TMethod::Correct, shifted);
    }
    const std::vector<int> a = DigitsByPlace(q.n), b = DigitsByPlace(q.m);
    const std::size_t columns = std::max(a.size(), b.size());
    std::vector<TColumnStep> steps(columns);
    int carry = 0;
    for (std::size_t i = 0; i < columns; ++i) {
        const int digits = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        const bool highest = i + 1 == columns;
        TColumnStep& s = steps[i];
        switch (method) {
        case TMethod::NoCarry:
        case TMethod::WholeColumnSums: s.carryIn = 0; break;
        case TMethod::CarryEveryColumn: s.carryIn = i == 0 ? 0 : 1; break;
        default: s.carryIn = carry; break;
        }
        s.sum = digits + s.carryIn;
        if (highest || method == TMethod::WholeColumnSums) {
            s.written = s.sum;
        } else if (method == TMethod::ReversedCarry && s.sum >= 10) {
            s.written = s.sum / 10;
            carry = s.sum % 10;
        } else {
            s.written = s.sum % 10;
            carry = s.sum / 10;
        }
    }
    return steps;
}

QString DepartureNote(TMethod method, const TColumnStep& step)
{
    switch (method) {
    case TMethod::Correct: return {};
    case TMethod::NoCarry: return Tr("ErrorCatalogue", "這裏忘了加上進位 1");
    case TMethod::WholeColumnSums: return Tr("ErrorCatalogue", "這裏把整個和 %1 寫了下來，沒有進位").arg(step.sum);
    case TMethod::CarryEveryColumn: return Tr("ErrorCatalogue", "這裏沒有進位，卻加上了 1");
    case TMethod::ReversedCarry:
        if (step.sum >= 10 && step.written < 10)
            return Tr("ErrorCatalogue", "這裏的和是 %1，卻寫下十位 %2，把個位 %3 進位了")
                .arg(step.sum)
                .arg(step.sum / 10)
                .arg(step.sum % 10);
        return Tr("ErrorCatalogue", "這裏加上了寫反的進位 %1").arg(step.carryIn);
    case TMethod::Misaligned: return Tr("ErrorCatalogue", "這裏加的數字沒有對齊：較短的加數靠左寫了");
    default: return {};
    }
}

std::vector<int> ColumnWriting(TMethod method, const TQuestion& q)
{
    std::vector<int> written;
    for (const TColumnStep& s : WalkAddition(method, q)) written.push_back(s.written);
    return written;
}

std::optional<TDeparture> FirstDeparture(TMethod method, const TQuestion& q)
{
    const std::vector<TColumnStep> steps = WalkAddition(method, q);
    const std::vector<TColumnStep> right = WalkAddition(TMethod::Correct, q);
    for (std::size_t i = 0; i < steps.size() && i < right.size(); ++i)
        if (steps[i].written != right[i].written) return TDeparture{int(i), DepartureNote(method, steps[i])};
    return std::nullopt;
}

int DrawNumber(int digits, std::mt19937& random)
{
    const int low = TenTo(digits - 1);
    return std::uniform_int_distribution<int>(digits == 1 ? 0 : low, low * 10 - 1)(random);
}

// The longer addend has digits digits; the other has any count up to it, on
// either side of the plus: misalignment needs shorter addends to show.
TQuestion DrawTestQuestion(int digits, std::mt19937& random)
{
    const int longer = DrawNumber(digits, random);
    const int shorter = DrawNumber(std::uniform_int_distribution<int>(1, digits)(random), random);
    return std::uniform_int_distribution<int>(0, 1)(random) ? Plus(longer, shorter) : Plus(shorter, longer);
}
}  // namespace

// A test of two digits already has a carry to forget. Addition is the
// lesson's default: its test's command names no operation.
const TDiagnosisPart kAdditionWays{
    kCatalogue,
    ColumnWriting,
    FirstDeparture,
    kMinDiagnosticDigits,
    DrawTestQuestion,
    "診斷測驗：%1 位數，%2 題",
    QT_TRANSLATE_NOOP("MarkingDialog", "診斷測驗：%1 位數，%2 題（種子 %3；tarnby-worksheet --diagnostic --digits %1 --seed %3 印出同一份）"),
    "--digits %1 leaves a column alone with no carry to forget; an addition test needs %2 to %3 digits"};

}  // namespace uf_Tarnby
