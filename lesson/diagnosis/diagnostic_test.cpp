#include "diagnostic_test.h"
#include "lesson/subtraction/subtraction_part.h"

#include "error_catalogue.h"
#include "place_values.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The candidates the questions are chosen from: enough that every pair of
// methods has many questions that part it.
constexpr int kCandidates = 300;
// How often a subtraction's minuend has a 0 below its highest digit: borrowing
// across a 0 is where two of its wrong ways show.
constexpr double kMinuendZeroChance = 0.3;

// Which pairs of the operation's methods a question's answers part, pair by
// pair in a fixed order.
std::vector<bool> PairsParted(const TQuestion& q, TOperation op)
{
    std::vector<TAnswer> answers;
    for (const TMethodEntry& e : Catalogue(op)) answers.push_back(PupilAnswer(e.method, q));
    std::vector<bool> parted;
    for (std::size_t i = 0; i < answers.size(); ++i)
        for (std::size_t j = i + 1; j < answers.size(); ++j) parted.push_back(answers[i] != answers[j]);
    return parted;
}

int DrawNumber(int digits, RandomEngine& random)
{
    const int low = TenTo(digits - 1);
    return std::uniform_int_distribution<int>(digits == 1 ? 0 : low, low * 10 - 1)(random);
}

// The longer addend has digits digits; the other has any count up to it, on
// either side of the plus.
TQuestion DrawAddition(int digits, RandomEngine& random)
{
    const int longer = DrawNumber(digits, random);
    const int shorter = DrawNumber(std::uniform_int_distribution<int>(1, digits)(random), random);
    return std::uniform_int_distribution<int>(0, 1)(random) ? TQuestion{longer, shorter} : TQuestion{shorter, longer};
}

// The minuend has digits digits, its lower ones often 0; the subtrahend any
// count of digits up to it, from 1 to the minuend.
TQuestion DrawSubtraction(int digits, RandomEngine& random)
{
    int minuend = std::uniform_int_distribution<int>(1, 9)(random);
    std::bernoulli_distribution zero(kMinuendZeroChance);
    for (int i = 1; i < digits; ++i) minuend = minuend * 10 + (zero(random) ? 0 : std::uniform_int_distribution<int>(1, 9)(random));
    const int length = std::uniform_int_distribution<int>(1, digits)(random);
    const int subtrahend = std::uniform_int_distribution<int>(TenTo(length - 1), std::min(TenTo(length) - 1, minuend))(random);
    return {minuend, subtrahend, kSubtraction};
}
}  // namespace

int MinDiagnosticDigits(TOperation op)
{
    return op == kSubtraction ? kMinSubtractionDiagnosticDigits : kMinDiagnosticDigits;
}

std::optional<TQuestionSet> MakeDiagnosticTest(int digits, int count, std::uint32_t seed, TOperation op)
{
    RandomEngine random(seed);
    std::optional<TQuestionSet> test = MakeDiagnosticTest(digits, count, random, op);
    if (test) test->origin += U("，種子 %1").arg(seed);
    return test;
}

int FewestSeparations(const std::vector<TQuestion>& questions, TOperation op)
{
    std::vector<int> times;
    for (const TQuestion& q : questions) {
        const std::vector<bool> parted = PairsParted(q, op);
        times.resize(parted.size(), 0);
        for (std::size_t p = 0; p < parted.size(); ++p) times[p] += parted[p];
    }
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

std::optional<TQuestionSet> MakeDiagnosticTest(int digits, int count, RandomEngine& random, TOperation op)
{
    if (!HasWrongWays(op) || digits < MinDiagnosticDigits(op) || digits > kMaxDiagnosticDigits || count < kMinDiagnosticQuestions ||
        count > kMaxSetQuestions)
        return std::nullopt;
    std::vector<TQuestion> candidates;
    std::vector<std::vector<bool>> parts;
    for (int i = 0; i < kCandidates; ++i) {
        const TQuestion q = op == kSubtraction ? DrawSubtraction(digits, random) : DrawAddition(digits, random);
        if (std::find(candidates.begin(), candidates.end(), q) != candidates.end()) continue;
        candidates.push_back(q);
        parts.push_back(PairsParted(q, op));
    }
    // Greedy: each time the candidate that parts most of the pairs still short
    // of the goal; once every pair meets it, the goal rises, so the questions
    // past the least keep every pair as far apart as they can.
    TQuestionSet test;
    const std::size_t pairs = parts.front().size();
    std::vector<int> times(pairs, 0);
    std::vector<bool> taken(candidates.size(), false);
    int goal = kDiagnosticSeparations;
    while (int(test.questions.size()) < count && int(test.questions.size()) < int(candidates.size())) {
        if (*std::min_element(times.begin(), times.end()) >= goal) ++goal;
        std::size_t best = 0;
        int bestScore = -1;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (taken[c]) continue;
            int score = 0;
            for (std::size_t p = 0; p < pairs; ++p)
                if (parts[c][p] && times[p] < goal) score += goal - times[p];
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        taken[best] = true;
        test.questions.push_back(candidates[best]);
        for (std::size_t p = 0; p < pairs; ++p) times[p] += parts[best][p];
    }
    // Too few questions for this draw: no test rather than one that can mislead.
    if (int(test.questions.size()) < count || FewestSeparations(test.questions, op) < kDiagnosticSeparations)
        return std::nullopt;
    test.origin = op == kSubtraction ? U("減法診斷測驗：%1 位數，%2 題").arg(digits).arg(count)
                                                 : U("診斷測驗：%1 位數，%2 題").arg(digits).arg(count);
    return test;
}

}  // namespace uf_Tarnby
