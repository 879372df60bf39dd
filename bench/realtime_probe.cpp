// tarnby-realtime-probe: the program as a teacher runs it (the real window, the
// SteadyClock and the RealtimeDriver, made as lesson/app/prj_Tarnby.cpp makes
// them), instrumented; bench/run_realtime.sh runs it under a virtual X server.
// Every figure is printed as "name value" on its own line.
//
//   startup [--t0-us T]  process start to the first painted frame (the first
//                        frame that paints the window's content, once the X
//                        server has it; see first_painted_frame.h) and memory
//                        then, then exit. T is the wall-clock time (microseconds
//                        since the epoch) just before the process was started;
//                        without it only main() and the kernel's start (10 ms
//                        steps) are counted from. tarnby-startup-floor measures
//                        an empty window the same way.
//   opening-texts        the texts the first painted frame shows, one per line:
//                        "x<TAB>y<TAB>width<TAB>height<TAB>pixel size<TAB>family<TAB>text"
//                        (a line break in a text as \n), for
//                        tarnby-startup-text-floor to draw the same words in
//                        the same faces.
//   lesson [--fullscreen]
//                        five digits, speed 8, "11111", the show-working
//                        button, the whole walkthrough: frame times and
//                        intervals, each job's lateness, CPU use; full screen
//                        on the screen the X server has (its size printed).
//   idle notice|walkthrough [--seconds S]
//                        10 s (or S) with nothing moving, after the opening notice or
//                        after a finished walkthrough: CPU time, wake-ups.
//   timer-floor [--ticks N]
//                        a process that does nothing but wake 60 times a
//                        second on a timer, as the lesson's frames do: the
//                        intervals this machine gives any program.
//   keys [--presses N]   a five-digit walkthrough at the default speed, with N
//                        (default 120) of the lesson's keys pressed 400 ms
//                        apart, each delivered as the window gets a key (the
//                        application's filters first, then the focus): the
//                        time from the press to the end of the first frame
//                        painted after it, once the X server has it.
//   memory [--questions N] [--fps F]
//                        N questions with their walkthroughs on the virtual
//                        clock, rendered at F frames per second of lesson time:
//                        peak and present resident memory at question 20 and N.
#include "first_painted_frame.h"
#include "lesson_moments.h"
#include "lesson/app/lesson_program.h"
#include "platform/display_setup.h"
#include "platform/label.h"
#include "platform/widgets.h"
#include "platform/realtime_driver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QTimer>
#include <QTimerEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <poll.h>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;
using uf_AnimationEffect::Animation_Job;
using uf_AnimationEffect::Animation_JobCounter;
using uf_AnimationEffect::Animation_JobStart;

using tarnby::bench::MonotonicSeconds;
using tarnby::bench::StatusKilobytes;

double CpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Context switches of the whole process (every thread, finished ones too):
// each time a sleeping thread woke up and went back to sleep counts as a
// voluntary one.
long long ContextSwitches(bool voluntary)
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return voluntary ? u.ru_nvcsw : u.ru_nivcsw;
}

// Seconds from the process's start (as the kernel counts it, in clock ticks
// since boot) to now.
double SecondsSinceKernelStart()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray stat = f.readAll();
    // Fields after the command name (which may hold spaces) start after ')'.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble();  // field 22 of the line
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9 - startTicks / double(sysconf(_SC_CLK_TCK));
}

double Percentile(std::vector<double> v, double p)
{
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(std::ceil(p * double(v.size())) - (p > 0 ? 1 : 0)));
    return v[i];
}

void Print(const char* name, double value) { std::printf("%s %.6g\n", name, value); }

void PrintDistribution(const std::string& name, const std::vector<double>& v)
{
    Print((name + "_count").c_str(), double(v.size()));
    Print((name + "_p50").c_str(), Percentile(v, 0.50));
    Print((name + "_p99").c_str(), Percentile(v, 0.99));
    Print((name + "_max").c_str(), Percentile(v, 1.0));
}

// Sees every event: the frames of the window (the top-level's update request,
// in which the view paints and the frame goes to the screen) and timer events.
class ProbeApplication final : public QApplication {
public:
    using QApplication::QApplication;

    QWidget* window = nullptr;
    QWidget* viewport = nullptr;
    std::function<void(double begin, double end)> onFrame;  // seconds, monotonic
    std::function<void(double begin, double end)> onPaint;
    long long timerEvents = 0;
    bool logTimers = false;  // names the receivers of timer events on stderr
    QObject* ownTimer = nullptr;  // the probe's own timers are not counted
    tarnby::bench::FirstPaintedFrame first;

    bool notify(QObject* receiver, QEvent* event) override
    {
        return first.Notify(receiver, event, [&] { return Deliver(receiver, event); });
    }

private:
    bool Deliver(QObject* receiver, QEvent* event)
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Timer && receiver != ownTimer) {
            ++timerEvents;
            if (logTimers)
                std::fprintf(stderr, "timer event: %s (id %d)\n", receiver->metaObject()->className(),
                             static_cast<QTimerEvent*>(event)->timerId());
        }
        const bool frame = window && receiver == window && type == QEvent::UpdateRequest;
        const bool paint = viewport && receiver == viewport && type == QEvent::Paint;
        if (!frame && !paint) return QApplication::notify(receiver, event);
        const double begin = MonotonicSeconds();
        const bool result = QApplication::notify(receiver, event);
        const double end = MonotonicSeconds();
        if (frame && onFrame) onFrame(begin, end);
        if (paint && onPaint) onPaint(begin, end);
        return result;
    }
};

// The program as the teacher runs it; its messages go to stderr.
struct Program : tarnby::LessonProgram {
    explicit Program(ProbeApplication& app)
    {
        runtime.messageSink = [](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); };
        app.window = main->Window();
        if (auto* view = qobject_cast<QGraphicsView*>(main->Window())) app.viewport = view->viewport();
    }
};

// Calls check every interval until it returns true (then stops); gives up
// after the limit with a message.
void PollUntil(ProbeApplication& app, int intervalMs, double limitSeconds, std::function<bool()> check,
               const char* what)
{
    auto* timer = new QTimer(&app);
    const double until = MonotonicSeconds() + limitSeconds;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check, until, what] {
        if (check()) {
            timer->deleteLater();
            return;
        }
        if (MonotonicSeconds() > until) {
            std::fprintf(stderr, "tarnby-realtime-probe: gave up waiting for %s\n", what);
            std::exit(3);
        }
    });
    timer->start(intervalMs);
}

// Five digits, the speed, "11111"; calls then() once the show-working button is back.
void PlayQuestion(ProbeApplication& app, Program& program, double speed, std::function<void()> then)
{
    QTimer::singleShot(300, &app, [&app, &program, speed, then] {
        program.main->OptionLabels[tarnby::bench::kFiveDigits - 1]->Click();
        program.main->tbTime_Scale->SetValue(speed);
        platform::TButton* button = nullptr;
        for (platform::TButton* b : program.main->PatternButtons)
            if (b->Text() == tarnby::bench::kAllCarryPattern && b->Parent()->Visible()) button = b;
        if (!button) {
            std::fprintf(stderr, "tarnby-realtime-probe: no 11111 button\n");
            std::exit(3);
        }
        button->Click();
        PollUntil(app, 20, 120, [&program, then] {
            if (!program.main->btnShowCalculation->Visible()) return false;
            then();
            return true;
        }, "the show-working button");
    });
}

// Whether something on the window is still on its way: a running animation
// whose property has not reached its stop value. (An animation may also run
// from a value to the same value; nothing then moves and no frame is drawn.)
bool SomethingMoves(const TControl* control)
{
    for (const TFloatAnimation* a : control->Animations())
        if (a->Running()) {
            const TAnimatedProperty p = PropertyFromName(a->PropertyName());
            if (control->GetAnimated(p) != a->StopValue()) return true;
        }
    for (const TControl* child : control->Controls())
        if (SomethingMoves(child)) return true;
    return false;
}

struct WalkthroughRecord {
    int questionJobs = 0;
    int recordedJobs = 0;
    std::vector<char> carried;  // by job number
    std::vector<double> latenessMs;
    std::vector<double> frameMs, paintMs;
    std::vector<double> intervalMs;       // from the start of one frame to the start of the next
    std::vector<double> shownIntervalMs;  // from the end of one frame (on the screen) to the end of the next
    double lastFrameBegin = -1, lastFrameEnd = -1;
    bool lastFrameMoving = false;
    double pressedAt = 0, endedAt = 0, cpuAtPress = 0, cpuAtEnd = 0;
    long long wakeupsAtPress = 0, wakeupsAtEnd = 0;
};

// Presses show-working and records the walkthrough until nothing is scheduled
// any more (its last animations need not change anything on screen, so the end
// is found by looking, every 10 ms once no job is left); then calls done().
void RunWalkthrough(ProbeApplication& app, Program& program, WalkthroughRecord& r, std::function<void()> done)
{
    r.questionJobs = Animation_JobCounter;
    r.carried.assign(uf_AnimationEffect::maxAnimationJob + 1, 0);
    auto watchingForEnd = std::make_shared<bool>(false);
    auto finish = [&app, &program, &r, done] {
        r.endedAt = MonotonicSeconds();
        r.cpuAtEnd = CpuSeconds();
        r.wakeupsAtEnd = (long long)program.driver.Wakeups();
        app.onFrame = nullptr;
        app.onPaint = nullptr;
        program.timeline->OnJobCarriedOut = nullptr;
        QTimer::singleShot(0, &app, done);
    };
    program.timeline->OnJobCarriedOut = [&app, &r, &program, watchingForEnd, finish](int job) {
        // The due moment is the timeline's start (Now, in days) plus the job's start.
        const double since = (program.lessonClock.Now() - program.timeline->Animation_StartTime()) * kSecondsPerDay;
        if (job > r.questionJobs && job <= uf_AnimationEffect::maxAnimationJob) r.carried[job] = 1;
        if (std::isfinite(Animation_JobStart[job])) r.latenessMs.push_back((since - Animation_JobStart[job]) * 1e3);
        if (Animation_Job.empty() && !*watchingForEnd) {
            *watchingForEnd = true;
            PollUntil(app, 10, 60, [&program, finish] {
                if (!program.runtime.Idle()) return false;
                finish();
                return true;
            }, "the end of the walkthrough");
        }
    };
    app.onPaint = [&r](double begin, double end) { r.paintMs.push_back((end - begin) * 1e3); };
    app.onFrame = [&program, &r](double begin, double end) {
        r.frameMs.push_back((end - begin) * 1e3);
        // Only while something moves is the next frame due one frame later.
        if (r.lastFrameEnd >= 0 && r.lastFrameMoving) {
            r.intervalMs.push_back((begin - r.lastFrameBegin) * 1e3);
            r.shownIntervalMs.push_back((end - r.lastFrameEnd) * 1e3);
        }
        r.lastFrameBegin = begin;
        r.lastFrameEnd = end;
        r.lastFrameMoving = SomethingMoves(program.main);
    };
    r.cpuAtPress = CpuSeconds();
    r.wakeupsAtPress = (long long)program.driver.Wakeups();
    r.pressedAt = MonotonicSeconds();
    program.main->btnShowCalculation->Click();
    r.recordedJobs = Animation_JobCounter - r.questionJobs;
}

// Every text a shown control draws, with its place in the window.
void PrintShownTexts(const platform::TControl& control, QPointF origin)
{
    for (const platform::TControl* child : control.Controls()) {
        if (!child->Visible()) continue;
        const QPointF at = origin + QPointF(child->X(), child->Y());
        QString text, family;
        double size = 0;
        if (const auto* label = dynamic_cast<const platform::TLabel*>(child)) {
            text = label->Text();
            family = label->EffectiveFamily();
            size = label->EffectiveSize();
        } else if (const auto* button = dynamic_cast<const platform::TButton*>(child)) {
            text = button->Text();
            family = QString::fromUtf8(platform::FontNames::StyleDefault);
            size = button->FontSize();
        }
        if (!text.isEmpty())
            std::printf("%g\t%g\t%g\t%g\t%g\t%s\t%s\n", at.x(), at.y(), child->Width(), child->Height(), size,
                        qPrintable(family), qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
        PrintShownTexts(*child, at);
    }
}

int OpeningTexts(int argc, char** argv)
{
    ProbeApplication app(argc, argv);
    InstallFontSubstitutions();
    Program program(app);
    app.first.window = app.window;
    app.first.viewport = app.viewport;
    app.first.onFirst = [&](double) {
        PrintShownTexts(*program.main, QPointF(0, 0));
        std::fflush(stdout);
        QTimer::singleShot(0, &app, [&app] { app.quit(); });
    };
    return app.exec();
}

int Startup(int argc, char** argv, double mainAt, double t0Micros)
{
    ProbeApplication app(argc, argv);
    InstallFontSubstitutions();
    app.first.onFirst = [&](double at) {
        tarnby::bench::PrintFirstPaintedFrame("startup", at, mainAt, t0Micros);
        // Windows of the display server the program made (Qt's own helper
        // windows, which every Qt program has, are not QWindows).
        int native = 0;
        for (const QWindow* w : QGuiApplication::allWindows())
            if (w->handle() && w != app.window->windowHandle()) ++native;
        Print("startup_native_windows_besides_main", native);
        Print("startup_kernel_start_to_first_painted_frame_ms",
              (SecondsSinceKernelStart() - (MonotonicSeconds() - at)) * 1e3);
        QTimer::singleShot(0, &app, [&app] { app.quit(); });
    };
    Program program(app);
    app.first.window = app.window;
    app.first.viewport = app.viewport;
    QTimer::singleShot(10000, &app, [] {
        std::fprintf(stderr, "tarnby-realtime-probe: no painted frame within 10 s\n");
        std::exit(3);
    });
    return app.exec();
}

int Lesson(int argc, char** argv, bool fullScreen)
{
    ProbeApplication app(argc, argv);
    InstallFontSubstitutions();
    Program program(app);
    if (fullScreen) program.main->SetFullScreen(true);
    WalkthroughRecord r;
    int code = 0;
    PlayQuestion(app, program, tarnby::bench::kFastestSpeed, [&] {
        RunWalkthrough(app, program, r, [&] {
            int carried = 0;
            for (char c : r.carried) carried += c;
            const QSize window = program.main->WindowSize();
            Print("window_width", window.width());
            Print("window_height", window.height());
            Print("jobs_recorded", r.recordedJobs);
            Print("jobs_carried_out", carried);
            Print("jobs_left_pending", double(Animation_Job.size()));
            Print("all_jobs_carried_out", carried == r.recordedJobs && Animation_Job.empty() ? 1 : 0);
            PrintDistribution("lateness_ms", r.latenessMs);
            PrintDistribution("frame_ms", r.frameMs);
            PrintDistribution("paint_ms", r.paintMs);
            PrintDistribution("frame_interval_ms", r.intervalMs);
            PrintDistribution("shown_frame_interval_ms", r.shownIntervalMs);
            auto over17 = [](const std::vector<double>& v) {
                return 100.0 * double(std::count_if(v.begin(), v.end(), [](double x) { return x >= 17; })) /
                       double(std::max<std::size_t>(1, v.size()));
            };
            Print("frame_interval_over_17ms_percent", over17(r.intervalMs));
            Print("shown_frame_interval_over_17ms_percent", over17(r.shownIntervalMs));
            const double wall = r.endedAt - r.pressedAt;
            Print("walkthrough_s", wall);
            Print("cpu_percent_of_one_core", 100 * (r.cpuAtEnd - r.cpuAtPress) / wall);
            Print("driver_wakeups", double(r.wakeupsAtEnd - r.wakeupsAtPress));
            std::fflush(stdout);
            if (carried != r.recordedJobs) code = 1;
            app.quit();
        });
    });
    QTimer::singleShot(180000, &app, [] {
        std::fprintf(stderr, "tarnby-realtime-probe: the lesson took more than 180 s\n");
        std::exit(3);
    });
    const int result = app.exec();
    return result ? result : code;
}

// What comes before the idle measurement: the opening notice played out, a
// whole walkthrough played out, or a walkthrough paused in mid-play.
enum class BeforeIdle { Notice, Walkthrough, PausedWalkthrough };

int Idle(int argc, char** argv, BeforeIdle before, double seconds)
{
    ProbeApplication app(argc, argv);
    InstallFontSubstitutions();
    Program program(app);
    constexpr int kSettleMs = 1000;
    const int kMeasureMs = int(seconds * 1000);
    QTimer measure;
    measure.setSingleShot(true);
    measure.setTimerType(Qt::PreciseTimer);
    app.ownTimer = &measure;
    struct Start {
        double wall, cpu;
        long long wakeups, voluntary, involuntary, timers, frames;
    } start{};
    long long frames = 0;
    app.onFrame = [&frames](double, double) { ++frames; };
    auto begin = [&] {
        // Nothing is scheduled any more: the opening notice (or the walkthrough)
        // is over, or the lesson stands paused with its timers and animations.
        const bool quiet = before == BeforeIdle::PausedWalkthrough ? !program.runtime.WaitForNextDue().has_value()
                                                                   : program.runtime.Idle();
        if (!quiet) {
            std::fprintf(stderr, "tarnby-realtime-probe: still busy before the idle measurement\n");
            std::exit(3);
        }
        start = {MonotonicSeconds(), CpuSeconds(), (long long)program.driver.Wakeups(), ContextSwitches(true),
                 ContextSwitches(false), app.timerEvents, frames};
        app.logTimers = true;
        measure.start(kMeasureMs);
    };
    QObject::connect(&measure, &QTimer::timeout, &app, [&] {
        const double wall = MonotonicSeconds() - start.wall;
        Print("idle_seconds", wall);
        Print("idle_cpu_percent_of_one_core", 100 * (CpuSeconds() - start.cpu) / wall);
        Print("idle_driver_wakeups", double((long long)program.driver.Wakeups() - start.wakeups));
        Print("idle_timer_events", double(app.timerEvents - start.timers));
        Print("idle_frames", double(frames - start.frames));
        // The measurement's own timer wakes the process once.
        Print("idle_voluntary_context_switches", double(ContextSwitches(true) - start.voluntary));
        Print("idle_involuntary_context_switches", double(ContextSwitches(false) - start.involuntary));
        std::fflush(stdout);
        app.quit();
    });
    WalkthroughRecord walkthrough;
    if (before == BeforeIdle::PausedWalkthrough) {
        PlayQuestion(app, program, tarnby::bench::kDefaultSpeed, [&] {
            program.main->btnShowCalculation->Click();
            // Mid-walkthrough, with labels gliding and glowing: pause there.
            QTimer::singleShot(3000, &app, [&] {
                program.player->SetPaused(true);
                QTimer::singleShot(kSettleMs, &app, begin);
            });
        });
    } else if (before == BeforeIdle::Walkthrough) {
        PlayQuestion(app, program, tarnby::bench::kFastestSpeed, [&] {
            RunWalkthrough(app, program, walkthrough, [&] { QTimer::singleShot(kSettleMs, &app, begin); });
        });
    } else {
        PollUntil(app, 100, 30, [&] {
            if (!program.runtime.Idle() || !program.main->Tag()) return false;
            QTimer::singleShot(kSettleMs, &app, begin);
            return true;
        }, "the opening notice");
    }
    return app.exec();
}

// The keys a teacher presses during a lesson, in a round that keeps it going:
// pause and resume, step mode, Next and Back, a replay from the start, the
// blank screens, the help card and the focus view.
struct ProbeKey {
    const char* name;
    Qt::Key key;
};
const ProbeKey kProbeKeys[] = {
    {"P", Qt::Key_P},          {"P", Qt::Key_P},       {"PgDown", Qt::Key_PageDown}, {"PgUp", Qt::Key_PageUp},
    {"Right", Qt::Key_Right},  {"S", Qt::Key_S},       {"Space", Qt::Key_Space},     {"S", Qt::Key_S},
    {"B", Qt::Key_B},          {"Space", Qt::Key_Space}, {"Z", Qt::Key_Z},           {"F1", Qt::Key_F1},
    {"Esc", Qt::Key_Escape},   {"Z", Qt::Key_Z},       {"Left", Qt::Key_Left},       {"Home", Qt::Key_Home},
    {"PgDown", Qt::Key_PageDown}, {"PgDown", Qt::Key_PageDown},
};

int Keys(int argc, char** argv, int presses)
{
    ProbeApplication app(argc, argv);
    InstallFontSubstitutions();
    Program program(app);
    QTimer pressTimer;
    pressTimer.setInterval(400);
    app.ownTimer = &pressTimer;
    std::vector<double> ms, msByKey[std::size(kProbeKeys)];
    int pressed = 0, unseen = 0;
    std::size_t current = 0;
    double pressedAt = -1;
    bool paintedSince = false;
    app.onPaint = [&](double, double) {
        if (pressedAt >= 0) paintedSince = true;
    };
    app.onFrame = [&](double, double) {
        if (pressedAt < 0 || !paintedSince) return;
        tarnby::bench::WaitForDisplayServer();
        const double took = (MonotonicSeconds() - pressedAt) * 1e3;
        ms.push_back(took);
        msByKey[current].push_back(took);
        pressedAt = -1;
    };
    auto press = [&] {
        if (pressedAt >= 0) ++unseen;  // no frame came within the interval
        if (pressed == presses) {
            pressTimer.stop();
            PrintDistribution("key_to_first_frame_ms", ms);
            Print("key_presses_without_a_frame", unseen);
            for (std::size_t k = 0; k < std::size(kProbeKeys); ++k) {
                bool first = true;  // one line per key name
                for (std::size_t j = 0; j < k; ++j) first = first && std::string(kProbeKeys[j].name) != kProbeKeys[k].name;
                if (!first) continue;
                std::vector<double> all;
                for (std::size_t j = k; j < std::size(kProbeKeys); ++j)
                    if (std::string(kProbeKeys[j].name) == kProbeKeys[k].name)
                        all.insert(all.end(), msByKey[j].begin(), msByKey[j].end());
                Print((std::string("key_to_first_frame_ms_p50_") + kProbeKeys[k].name).c_str(), Percentile(all, 0.5));
            }
            std::fflush(stdout);
            app.quit();
            return;
        }
        current = std::size_t(pressed++) % std::size(kProbeKeys);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : app.window;
        paintedSince = false;
        pressedAt = MonotonicSeconds();
        QKeyEvent shortcut(QEvent::ShortcutOverride, kProbeKeys[current].key, Qt::NoModifier);
        QApplication::sendEvent(target, &shortcut);
        QKeyEvent down(QEvent::KeyPress, kProbeKeys[current].key, Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, kProbeKeys[current].key, Qt::NoModifier);
        QApplication::sendEvent(target, &up);
    };
    QObject::connect(&pressTimer, &QTimer::timeout, &app, press);
    PlayQuestion(app, program, tarnby::bench::kDefaultSpeed, [&] {
        program.main->btnShowCalculation->Click();
        pressTimer.start();
    });
    QTimer::singleShot(int(presses * 400 + 120000), &app, [] {
        std::fprintf(stderr, "tarnby-realtime-probe: the key presses took too long\n");
        std::exit(3);
    });
    return app.exec();
}

int Memory(int argc, char** argv, int questions, double fps)
{
    platform::PrepareHeadlessDisplay();
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    tarnby::LessonHarness lesson(1);
    tarnby::bench::PrepareFiveDigitLesson(lesson, tarnby::bench::kFastestSpeed);
    auto play = [&](double seconds) {
        if (fps <= 0) {
            lesson.time().AdvanceBy(seconds);
            return;
        }
        const Nanoseconds from = lesson.time().clock().Elapsed();
        for (int frame = 1; frame <= int(std::ceil(seconds * fps)); ++frame) {
            lesson.time().AdvanceTo(from + FromSeconds(frame / fps));
            (void)lesson.Render();
        }
    };
    const double start = MonotonicSeconds();
    long long rss20 = -1, hwm20 = -1;
    std::vector<long long> rss;
    for (int q = 1; q <= questions; ++q) {
        if (!lesson.PressPattern(tarnby::bench::kAllCarryPattern)) return 3;
        // The question plays (rendered) until the show-working button is back.
        while (!lesson.main().btnShowCalculation->Visible()) play(0.25);
        lesson.ShowWorking();
        while (tarnby::bench::Running(lesson)) play(0.25);
        rss.push_back(StatusKilobytes("VmRSS"));
        if (q == std::min(20, questions)) {
            rss20 = StatusKilobytes("VmRSS");
            hwm20 = StatusKilobytes("VmHWM");
        }
    }
    const long long rssEnd = StatusKilobytes("VmRSS");
    const long long hwmEnd = StatusKilobytes("VmHWM");
    Print("memory_questions", questions);
    Print("memory_render_fps", fps);
    Print("memory_peak_mb", double(hwmEnd) / 1024);
    Print("memory_peak_at_q20_mb", double(hwm20) / 1024);
    Print("memory_rss_at_q20_mb", double(rss20) / 1024);
    Print("memory_rss_at_end_mb", double(rssEnd) / 1024);
    Print("memory_growth_q20_to_end_mb", double(rssEnd - rss20) / 1024);
    // Least-squares slope of the resident memory over questions 20 to N.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int q = 20; q <= int(rss.size()); ++q) {
        const double y = double(rss[q - 1]);
        n += 1, sx += q, sy += y, sxx += double(q) * q, sxy += q * y;
    }
    if (n > 1) Print("memory_slope_kb_per_question", (n * sxy - sx * sy) / (n * sxx - sx * sx));
    Print("memory_run_s", MonotonicSeconds() - start);
    return 0;
}

// The lesson's frames are due every sixtieth of a second and start when the
// kernel wakes the program; here nothing else happens, so what is left is how
// late this machine wakes any program.
int TimerFloor(int ticks)
{
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    if (fd < 0) return 3;
    const double period = 1.0 / 60;
    double due = MonotonicSeconds() + period;
    double last = -1;
    std::vector<double> intervalMs;
    for (int i = 0; i < ticks; ++i) {
        const double wait = std::max(1e-9, due - MonotonicSeconds());
        itimerspec when{};
        when.it_value.tv_sec = time_t(wait);
        when.it_value.tv_nsec = long((wait - double(time_t(wait))) * 1e9);
        timerfd_settime(fd, 0, &when, nullptr);
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, -1) != 1) break;
        std::uint64_t expirations = 0;
        if (read(fd, &expirations, sizeof expirations) != ssize_t(sizeof expirations)) break;
        const double now = MonotonicSeconds();
        if (last >= 0) intervalMs.push_back((now - last) * 1e3);
        last = now;
        due += period;
    }
    close(fd);
    PrintDistribution("floor_interval_ms", intervalMs);
    const double over = double(std::count_if(intervalMs.begin(), intervalMs.end(), [](double v) { return v > 17; }));
    Print("floor_interval_over_17ms_percent", intervalMs.empty() ? 0 : 100 * over / double(intervalMs.size()));
    return 0;
}

}  // namespace

bool HasFlag(int argc, char** argv, const char* name)
{
    for (int i = 2; i < argc; ++i)
        if (std::string(argv[i]) == name) return true;
    return false;
}

int main(int argc, char** argv)
{
    const double mainAt = MonotonicSeconds();
    const std::string mode = argc > 1 ? argv[1] : "";
    auto option = [&](const char* name, double fallback) {
        for (int i = 2; i + 1 < argc; ++i)
            if (std::string(argv[i]) == name) return std::atof(argv[i + 1]);
        return fallback;
    };
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", "/tmp");
    PrepareDisplayConnection();  // as the program does
    if (mode == "startup") return Startup(argc, argv, mainAt, option("--t0-us", 0));
    if (mode == "opening-texts") return OpeningTexts(argc, argv);
    if (mode == "lesson") return Lesson(argc, argv, HasFlag(argc, argv, "--fullscreen"));
    const std::string variant = argc > 2 ? argv[2] : "";
    if (mode == "idle" && variant == "notice") return Idle(argc, argv, BeforeIdle::Notice, option("--seconds", 10));
    if (mode == "idle" && variant == "walkthrough")
        return Idle(argc, argv, BeforeIdle::Walkthrough, option("--seconds", 10));
    if (mode == "idle" && variant == "paused")
        return Idle(argc, argv, BeforeIdle::PausedWalkthrough, option("--seconds", 10));
    if (mode == "timer-floor") return TimerFloor(int(option("--ticks", 555)));
    if (mode == "memory") return Memory(argc, argv, int(option("--questions", 200)), option("--fps", 10));
    if (mode == "keys") return Keys(argc, argv, int(option("--presses", 120)));
    std::fprintf(stderr,
                 "usage: tarnby-realtime-probe startup [--t0-us T] | opening-texts | lesson [--fullscreen] | idle notice|walkthrough [--seconds S] | "
                 "timer-floor [--ticks N] | memory [--questions N] [--fps F] | keys [--presses N]\n");
    return 2;
}
