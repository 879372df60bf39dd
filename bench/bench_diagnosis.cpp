// Diagnosis: a class of 40 pupils, 12 answers each, diagnosed (from their
// answers files' bytes, as tarnby-diagnose reads them, and from answers
// already read), additions only and a sheet of both operations; a diagnostic
// test made, per operation and digit count.
#include "lesson/diagnosis/answers_file.h"
#include "lesson/operations/operation_list.h"
#include "lesson/subtraction/subtraction_part.h"
#include "lesson/diagnosis/diagnostic_test.h"

#include <benchmark/benchmark.h>

namespace tarnby::bench {
namespace {

using namespace uf_Tarnby;

constexpr int kPupils = 40;
constexpr int kAnswersEach = 12;

// The questions' operation's way of pupil p: the catalogue's way p mod its size.
TMethod WayOf(int p, TOperation op)
{
    const std::span<const TMethodEntry> catalogue = Catalogue(op);
    return catalogue[std::size_t(p) % catalogue.size()].method;
}

// Pupil p works each operation its catalogue's way p mod its size, slipping on
// one answer in seven and leaving one in eleven blank: every branch of the
// rule is taken.
std::vector<std::vector<TPupilAnswer>> ClassAnswers(const std::vector<TQuestion>& questions)
{
    std::vector<std::vector<TPupilAnswer>> pupils(kPupils);
    int k = 0;
    for (int p = 0; p < kPupils; ++p)
        for (const TQuestion& q : questions) {
            ++k;
            std::optional<TAnswer> answer = PupilAnswer(WayOf(p, q.op), q);
            if (k % 7 == 0) answer = *answer + 1;
            if (k % 11 == 0) answer.reset();
            pupils[std::size_t(p)].push_back({q, answer});
        }
    return pupils;
}

std::vector<std::vector<TPupilAnswer>> ClassAnswers()
{
    return ClassAnswers(MakeDiagnosticTest(4, kAnswersEach, 2026u)->questions);
}

// Six additions and six subtractions, the two interleaved as a mixed set has them.
std::vector<std::vector<TPupilAnswer>> MixedClassAnswers()
{
    const std::vector<TQuestion> plus = MakeDiagnosticTest(4, kAnswersEach / 2, 2026u)->questions;
    const std::vector<TQuestion> minus = MakeDiagnosticTest(4, kAnswersEach / 2, 2026u, kSubtraction)->questions;
    std::vector<TQuestion> mixed;
    for (std::size_t i = 0; i < plus.size(); ++i) mixed.insert(mixed.end(), {plus[i], minus[i]});
    return ClassAnswers(mixed);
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

// A teacher's tool reads each pupil's mixed file and diagnoses each operation.
void BM_Diagnose40PupilsMixedFromFiles(benchmark::State& state)
{
    const std::vector<QByteArray> files = ClassFiles(MixedClassAnswers());
    int clear = 0;
    for (auto _ : state) {
        clear = 0;
        for (const QByteArray& file : files) {
            const TAnswersParse parse = ParseAnswers(file);
            for (const TDiagnosis& d : DiagnoseEach(parse.answers)) clear += d.method.has_value();
        }
        benchmark::DoNotOptimize(clear);
    }
    state.counters["pupils"] = kPupils;
    state.counters["diagnosed"] = clear;  // of 80: each pupil's two operations
}
BENCHMARK(BM_Diagnose40PupilsMixedFromFiles)->Unit(benchmark::kMillisecond);

void BM_Diagnose40PupilsMixed(benchmark::State& state)
{
    const std::vector<std::vector<TPupilAnswer>> pupils = MixedClassAnswers();
    for (auto _ : state)
        for (const auto& answers : pupils) benchmark::DoNotOptimize(DiagnoseEach(answers));
    state.counters["pupils"] = kPupils;
}
BENCHMARK(BM_Diagnose40PupilsMixed)->Unit(benchmark::kMillisecond);

// The first argument is the operation, the second the digit count.
void BM_MakeDiagnosticTest(benchmark::State& state)
{
    std::uint32_t seed = 0;
    const TOperation op = Operations()[std::size_t(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeDiagnosticTest(int(state.range(1)), kDefaultDiagnosticQuestions, seed++, op));
    state.counters["questions"] = kDefaultDiagnosticQuestions;
}
BENCHMARK(BM_MakeDiagnosticTest)
    ->ArgsProduct({{0}, {2, 3, 4, 5}})
    ->ArgsProduct({{1}, {3, 4, 5}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnby::bench
