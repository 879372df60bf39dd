// Diagnosis: a class of 40 pupils, 12 answers each, diagnosed (from their
// answers files' bytes, as tarnby-diagnose reads them, and from answers
// already read); a diagnostic test made, per digit count.
#include "lesson/diagnosis/answers_file.h"
#include "lesson/diagnosis/diagnostic_test.h"

#include <benchmark/benchmark.h>

namespace tarnby::bench {
namespace {

using namespace uf_Tarnby;

constexpr int kPupils = 40;
constexpr int kAnswersEach = 12;

// Pupil p adds the catalogue's way p mod 6, slipping on one answer in seven
// and leaving one in eleven blank: every branch of the rule is taken.
std::vector<std::vector<TPupilAnswer>> ClassAnswers()
{
    const std::optional<TQuestionSet> test = MakeDiagnosticTest(4, kAnswersEach, 2026u);
    std::vector<std::vector<TPupilAnswer>> pupils(kPupils);
    int k = 0;
    for (int p = 0; p < kPupils; ++p)
        for (const TQuestion& q : test->questions) {
            ++k;
            std::optional<TAnswer> answer = PupilAnswer(MethodCatalogue[std::size_t(p % kMethodCount)].method, q);
            if (k % 7 == 0) answer = *answer + 1;
            if (k % 11 == 0) answer.reset();
            pupils[std::size_t(p)].push_back({q, answer});
        }
    return pupils;
}

std::vector<QByteArray> ClassFiles(const std::vector<std::vector<TPupilAnswer>>& pupils)
{
    std::vector<QByteArray> files;
    for (const auto& answers : pupils) {
        QByteArray file = "# 一位學生的答案\n";
        for (const TPupilAnswer& a : answers)
            file += QuestionText(a.question).toUtf8() + '=' + (a.answer ? QByteArray::number(qulonglong(*a.answer)) : "") + '\n';
        files.push_back(file);
    }
    return files;
}

void BM_Diagnose40PupilsFromFiles(benchmark::State& state)
{
    const std::vector<QByteArray> files = ClassFiles(ClassAnswers());
    int clear = 0;
    for (auto _ : state) {
        clear = 0;
        for (const QByteArray& file : files) {
            const TAnswersParse parse = ParseAnswers(file);
            const TDiagnosis d = Diagnose(parse.answers);
            clear += d.method.has_value();
            benchmark::DoNotOptimize(d);
        }
    }
    state.counters["pupils"] = kPupils;
    state.counters["diagnosed"] = clear;  // the rest are unclear
}
BENCHMARK(BM_Diagnose40PupilsFromFiles)->Unit(benchmark::kMillisecond);

void BM_Diagnose40Pupils(benchmark::State& state)
{
    const std::vector<std::vector<TPupilAnswer>> pupils = ClassAnswers();
    for (auto _ : state)
        for (const auto& answers : pupils) benchmark::DoNotOptimize(Diagnose(answers));
    state.counters["pupils"] = kPupils;
}
BENCHMARK(BM_Diagnose40Pupils)->Unit(benchmark::kMillisecond);

// The argument is the digit count.
void BM_MakeDiagnosticTest(benchmark::State& state)
{
    std::uint32_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(MakeDiagnosticTest(int(state.range(0)), kDefaultDiagnosticQuestions, seed++));
    state.counters["questions"] = kDefaultDiagnosticQuestions;
}
BENCHMARK(BM_MakeDiagnosticTest)->DenseRange(kMinDiagnosticDigits, kMaxDiagnosticDigits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnby::bench
