#include "multiplication_ways.h"

#include "multiplication_part.h"
#include "lesson/diagnosis/diagnostic_test.h"
#include "lesson/diagnosis/place_values.h"

namespace uf_Tarnby {

namespace {
// The right way alone: a pupil's product is right or unclear, never said to
// be worked in a way of another operation's.
const TMethodEntry kCatalogue[]{
    {TMethod::Correct, "correct", QT_TRANSLATE_NOOP("ErrorCatalogue", "正確"), {347, 6, kMultiplication}},
};

// Every method writes as the right one does: the product's digits, the units
// first.
std::vector<int> ColumnWriting(TMethod, const TQuestion& q) { return DigitsByPlace(int(AnswerOf(q))); }

// Only the right way is known: nothing departs from it.
std::optional<TDeparture> FirstDeparture(TMethod, const TQuestion&) { return std::nullopt; }
}  // namespace

// No wrong way to tell apart, so no test is drawn and its texts are none.
const TDiagnosisPart kMultiplicationWays{
    kCatalogue, ColumnWriting, FirstDeparture, kMinDiagnosticDigits, nullptr, nullptr, nullptr, nullptr};

}  // namespace uf_Tarnby
