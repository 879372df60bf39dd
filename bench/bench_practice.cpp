// The pupils' turn in the real window (shown on the headless screen, 1024 x
// 768): a key or a tap on the number pad until the window has painted the
// answer cell again, and a hint until the first frame of its column is
// painted. Each is timed from the event's delivery until the window's event
// loop has finished the next paint of the view (counted, so a change that
// paints nothing fails the benchmark). Reported in ms: median, 99th
// percentile, slowest.
#include "harness/lesson_harness.h"
#include "lesson/practice/practice.h"

#include <QApplication>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <vector>

namespace tarnby::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPresses = 400;
constexpr int kHints = 60;

double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

void Report(benchmark::State& state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * double(ms.size())))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
}

// Counts the paints of a widget.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A five-digit question waiting for the pupil's answer, its window shown.
struct PracticeLesson {
    LessonHarness lesson{3};
    QGraphicsView* view = nullptr;
    PaintCounter counter;

    PracticeLesson()
    {
        lesson.main().Show();
        view = qobject_cast<QGraphicsView*>(lesson.main().Window());
        view->viewport()->installEventFilter(&counter);
        lesson.Activate();
        Begin();
    }
    // A fresh run of the question, played until the answer row waits.
    void Begin()
    {
        lesson.practice().Start({{98765, 43210}});
        while (lesson.practice().CurrentStage() == Practice::Stage::Presenting) {
            const auto due = lesson.time().NextDueInRoom();
            if (!due) break;
            lesson.time().AdvanceTo(*due);
        }
        QApplication::processEvents();  // the first picture: what follows paints changes only
    }
    // Runs the window's events until the view has painted; false if it never did.
    bool Painted()
    {
        constexpr int kRounds = 1000;
        const int before = counter.paints;
        for (int i = 0; i < kRounds && counter.paints == before; ++i) QApplication::processEvents();
        return counter.paints > before;
    }
    void Key(Qt::Key key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(view, &press);
        QApplication::sendEvent(view, &release);
    }
    void Click(platform::TButton* key)
    {
        QPushButton* button = key->Widget();
        const QPointF middle(button->width() / 2.0, button->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, middle, button->mapToGlobal(middle), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, button->mapToGlobal(middle), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
        QApplication::sendEvent(button, &release);
    }
};

// Writes a digit and takes it back in turn (`act(true)` writes), each until painted.
void TimeWriteAndTakeBack(benchmark::State& state, PracticeLesson& p, const std::function<void(bool write)>& act)
{
    std::vector<double> ms;
    bool write = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        act(write);
        const bool painted = p.Painted();
        ms.push_back(Ms(start));
        if (!painted || p.lesson.practice().Answer()->Digits().size() != (write ? 1u : 0u)) {
            state.SkipWithError("the digit was not written or taken back, or nothing was painted");
            break;
        }
        write = !write;
    }
    Report(state, ms);
}

void BM_PracticeKeyToPaintedCell(benchmark::State& state)
{
    PracticeLesson p;
    TimeWriteAndTakeBack(state, p, [&p](bool write) {
        if (write)
            p.Key(Qt::Key_5, QStringLiteral("5"));
        else
            p.Key(Qt::Key_Backspace, QStringLiteral("\b"));
    });
}
BENCHMARK(BM_PracticeKeyToPaintedCell)->Iterations(kPresses)->Unit(benchmark::kMillisecond);

void BM_PracticeTapToPaintedCell(benchmark::State& state)
{
    PracticeLesson p;
    const uf_Tarnby::PracticePad& pad = p.lesson.practice().Pad();
    TimeWriteAndTakeBack(state, p, [&p, &pad](bool write) { p.Click(write ? pad.DigitKey(5) : pad.TakeBackKey()); });
}
BENCHMARK(BM_PracticeTapToPaintedCell)->Iterations(kPresses)->Unit(benchmark::kMillisecond);

// A wrong units digit, then 提示: the walkthrough recorded, the units'
// part begun and its first frame painted.
void BM_HintToFirstFrame(benchmark::State& state)
{
    PracticeLesson p;
    Practice& practice = p.lesson.practice();
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        p.Begin();  // a first wrong try each time: a second would play the whole walkthrough
        practice.Type(QChar(u'1'));
        practice.Check();
        state.ResumeTiming();
        const auto start = Clock::now();
        practice.Hint();
        const bool painted = p.Painted();
        ms.push_back(Ms(start));
        state.PauseTiming();
        if (!painted || practice.CurrentStage() != Practice::Stage::Hint) {
            state.SkipWithError("no hint played and painted");
            break;
        }
        state.ResumeTiming();
    }
    Report(state, ms);
}
BENCHMARK(BM_HintToFirstFrame)->Iterations(kHints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnby::bench
