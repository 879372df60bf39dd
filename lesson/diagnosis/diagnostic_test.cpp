#include "diagnostic_test.h"

#include "error_catalogue.h"

#include <algorithm>

namespace uf_Tarnby {

namespace {
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The candidates the questions are chosen from: enough that every pair of
// methods has many questions that part it.
constexpr int kCandidates = 300;
constexpr int kPairs = kMethodCount * (kMethodCount - 1) / 2;

using TAnswers = std::array<TAnswer, kMethodCount>;

TAnswers AnswersOf(const TQuestion& q)
{
    TAnswers answers{};
    for (const TMethodEntry& e : MethodCatalogue) answers[std::size_t(e.method)] = PupilAnswer(e.method, q);
    return answers;
}

// Which pairs of methods a question's answers part, pair by pair in a fixed order.
std::array<bool, kPairs> PairsParted(const TAnswers& answers)
{
    std::array<bool, kPairs> parted{};
    int pair = 0;
    for (int i = 0; i < kMethodCount; ++i)
        for (int j = i + 1; j < kMethodCount; ++j) parted[std::size_t(pair++)] = answers[std::size_t(i)] != answers[std::size_t(j)];
    return parted;
}

int DrawNumber(int digits, RandomEngine& random)
{
    int low = 1;
    for (int i = 1; i < digits; ++i) low *= 10;
    return std::uniform_int_distribution<int>(digits == 1 ? 0 : low, low * 10 - 1)(random);
}

// The longer addend has digits digits; the other has any count up to it, on
// either side of the plus.
TQuestion DrawCandidate(int digits, RandomEngine& random)
{
    const int longer = DrawNumber(digits, random);
    const int shorter = DrawNumber(std::uniform_int_distribution<int>(1, digits)(random), random);
    return std::uniform_int_distribution<int>(0, 1)(random) ? TQuestion{longer, shorter} : TQuestion{shorter, longer};
}
}  // namespace

std::optional<TQuestionSet> MakeDiagnosticTest(int digits, int count, std::uint32_t seed)
{
    RandomEngine random(seed);
    std::optional<TQuestionSet> test = MakeDiagnosticTest(digits, count, random);
    if (test) test->origin += U("，種子 %1").arg(seed);
    return test;
}

int FewestSeparations(const std::vector<TQuestion>& questions)
{
    std::array<int, kPairs> times{};
    for (const TQuestion& q : questions) {
        const std::array<bool, kPairs> parted = PairsParted(AnswersOf(q));
        for (int p = 0; p < kPairs; ++p) times[std::size_t(p)] += parted[std::size_t(p)];
    }
    return *std::min_element(times.begin(), times.end());
}

std::optional<TQuestionSet> MakeDiagnosticTest(int digits, int count, RandomEngine& random)
{
    if (digits < kMinDiagnosticDigits || digits > kMaxDiagnosticDigits || count < kMinDiagnosticQuestions ||
        count > kMaxSetQuestions)
        return std::nullopt;
    std::vector<TQuestion> candidates;
    std::vector<std::array<bool, kPairs>> parts;
    for (int i = 0; i < kCandidates; ++i) {
        const TQuestion q = DrawCandidate(digits, random);
        if (std::find(candidates.begin(), candidates.end(), q) != candidates.end()) continue;
        candidates.push_back(q);
        parts.push_back(PairsParted(AnswersOf(q)));
    }
    // Greedy: each time the candidate that parts most of the pairs still short
    // of the goal; once every pair meets it, the goal rises, so the questions
    // past the least keep every pair as far apart as they can.
    TQuestionSet test;
    std::array<int, kPairs> times{};
    std::vector<bool> taken(candidates.size(), false);
    int goal = kDiagnosticSeparations;
    while (int(test.questions.size()) < count && int(test.questions.size()) < int(candidates.size())) {
        if (*std::min_element(times.begin(), times.end()) >= goal) ++goal;
        std::size_t best = 0;
        int bestScore = -1;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (taken[c]) continue;
            int score = 0;
            for (int p = 0; p < kPairs; ++p)
                if (parts[c][std::size_t(p)] && times[std::size_t(p)] < goal) score += goal - times[std::size_t(p)];
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
        taken[best] = true;
        test.questions.push_back(candidates[best]);
        for (int p = 0; p < kPairs; ++p) times[std::size_t(p)] += parts[best][std::size_t(p)];
    }
    // Too few questions for this draw: no test rather than one that can mislead.
    if (int(test.questions.size()) < count || FewestSeparations(test.questions) < kDiagnosticSeparations)
        return std::nullopt;
    test.origin = U("診斷測驗：%1 位數，%2 題").arg(digits).arg(count);
    return test;
}

}  // namespace uf_Tarnby
