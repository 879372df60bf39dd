#include "diagnostic_test.h"

#include "error_catalogue.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The candidates the questions are chosen from: enough that every pair of
// methods has many questions that part it.
constexpr int kCandidates = 300;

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
}  // namespace

int MinDiagnosticDigits(TOperation op) { return op->diagnosis->fewestTestDigits; }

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
        const TQuestion q = op->diagnosis->drawTestQuestion(digits, random);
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
    test.origin = U(op->diagnosis->testOrigin).arg(digits).arg(count);
    return test;
}

}  // namespace uf_Tarnby
