// libFuzzer target: arbitrary sequences of the timeline's recording operations
// with arbitrary arguments (NaN and infinite times and sizes, negative
// durations, empty and very long texts, job numbers out of range), then the
// step on a virtual clock. After every operation and every step the table must
// be sound: the counter within the table, pending jobs within the numbering,
// slot 0 untouched, the schedule cursor a number, and every job that the step
// carries out one of the present numbering. ASan and UBSan watch the rest.
#include "lesson/window/speed_range.h"
#include "platform/display_setup.h"
#include "platform/fonts.h"
#include "platform/virtual_time.h"
#include "timeline/uf_AnimationEffect.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

using namespace uf_AnimationEffect;

namespace {

// Holds the one QApplication that serves every input of the process. It is made in
// LLVMFuzzerInitialize and released by the exit handler registered there, not by this pointer's
// own destructor.
std::unique_ptr<QApplication> app;

// Ends the process through abort, which libFuzzer reports as a crash and for which it keeps the
// input. Since it never returns, the checks that call it need no way to carry on with a damaged
// table.
[[noreturn]] void Broken(const char* what)
{
    std::fprintf(stderr, "fuzz_timeline: %s\n", what);
    std::abort();
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Draws a double from one of four sources: the table of special values, an ordinary range, a raw
// bit pattern, or a small whole number. Once the input has run out, the provider gives the lowest
// value of a range, so the choice is 0, the index is 0 and the result is 0.0.
double Number(FuzzedDataProvider& in)
{
    static constexpr double kSpecial[] = {
        0, -0.0, 1, -1, 0.5, 2, 64, 1e-300, -1e-300, 1e9, -1e9, 86400, 1e300, -1e300,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::denorm_min(), kNaN, -kNaN, kInf, -kInf};
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return kSpecial[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kSpecial) - 1)];
    case 1: return in.ConsumeFloatingPointInRange<double>(-100, 1000);
    case 2: {
        // Copying the 64 bits keeps them as they are, where a cast would convert the integer's
        // value. So this source can reach subnormal numbers and NaNs with unusual payloads that
        // the table does not list.
        const auto bits = in.ConsumeIntegral<std::uint64_t>();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    default: return double(in.ConsumeIntegralInRange<int>(-5, 60));
    }
}

// Five of the eight choices, 3 to 7, fall to the short text at the end, so long texts stay the
// exception. The bytes need not be valid UTF-8, as fromUtf8 puts replacement characters where it
// cannot decode them. An exhausted input gives choice 0, the empty text.
QString Text(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 7)) {
    case 0: return {};
    // Very long: one label per character fills the whole table.
    case 1: return QString(in.ConsumeIntegralInRange<int>(0, 6000), QChar(in.ConsumeIntegral<char16_t>()));
    case 2: return QString::fromUtf8(in.ConsumeRandomLengthString(4000));
    default: return QString::fromUtf8(in.ConsumeRandomLengthString(16));
    }
}

// About half the draws take one of the listed names, among them an empty one and one meant to
// match no font; the others are up to 40 arbitrary bytes. The index range 0 to 5 is written out by
// hand and must follow the length of kNames if a name is added or removed.
QString FontName(FuzzedDataProvider& in)
{
    static const char* const kNames[] = {platform::FontNames::InkFree, "標楷體", "DFKai-SB", "MingLiU", "", "No Such Face"};
    if (in.ConsumeBool()) return QString::fromUtf8(kNames[in.ConsumeIntegralInRange<int>(0, 5)]);
    return QString::fromUtf8(in.ConsumeRandomLengthString(40));
}

// The cast checks nothing, so the drawn range is what limits the values handed to the timeline to
// 0, 1 and 2.
TTextAlign Align(FuzzedDataProvider& in)
{
    return static_cast<TTextAlign>(in.ConsumeIntegralInRange<int>(0, 2));
}

// Gives a list of zero to three operands, so the formula builders also meet an empty list and
// lists with too few or too many numbers for a sum of two. Each element comes from Number and may
// be NaN or infinite.
TNbrArray Numbers(FuzzedDataProvider& in)
{
    TNbrArray out(in.ConsumeIntegralInRange<std::size_t>(0, 3));
    for (double& v : out) v = Number(in);
    return out;
}

// Aims at the places where a range check can be off by one. With the counter at 5, the second
// choice gives 2 to 8, on both sides of the last job in use; the third straddles maxAnimationJob
// in the same way. The first may be any int, and the last gives small numbers including -2, -1 and
// 0.
int JobNumber(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return in.ConsumeIntegral<int>();
    case 1: return Animation_JobCounter + in.ConsumeIntegralInRange<int>(-3, 3);
    case 2: return maxAnimationJob + in.ConsumeIntegralInRange<int>(-1, 2);
    default: return in.ConsumeIntegralInRange<int>(-2, 40);
    }
}

// Reads the shared table directly; the argument serves only for the schedule cursor. The order
// matters: the counter is checked against the table's size first, because the loop then uses it as
// the upper bound for entries that become indices.
void CheckTable(const TfAnimation& anim)
{
    if (Animation_JobCounter < 0 || Animation_JobCounter > maxAnimationJob) Broken("job counter outside the table");
    for (double entry : Animation_Job) {
        // Entries are doubles, so the test is written as the negation of the valid range: a NaN
        // fails both comparisons and is caught here, whereas asking for entry < 1 or entry >
        // counter would let it through. It must come before the next line, where converting a NaN
        // or a negative entry to an index would be undefined.
        if (!(entry >= 1 && entry <= Animation_JobCounter)) Broken("a pending job outside the numbering");
        // Only NaN is refused, so a pending job may have an infinite start.
        if (std::isnan(Animation_JobStart[std::size_t(entry)])) Broken("a pending job whose start is not a number");
    }
    // Job numbers begin at 1, so slot 0 must keep its zeros and null pointers. A write here would
    // mean that some operation used 0 as if it were a real job.
    if (Animation_JobType[0] != 0 || Animation_Label[0] || Animation_Rectangle[0] || Animation_GlowEffect[0] ||
        Animation_JobStart[0] != 0 || Animation_ReferenceNbr[0] != 0)
        Broken("slot 0 was written");
    // This is stricter than the check on job starts: an infinite cursor is refused as well as NaN.
    if (!std::isfinite(anim.JobSchedule_StartTime)) Broken("the schedule cursor is not a number");
}

}  // namespace

// libFuzzer calls this once, before the first input. The display is prepared ahead of the
// QApplication because Qt picks its platform plugin while that object is being constructed.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    platform::PrepareHeadlessDisplay();
    app = std::make_unique<QApplication>(*argc, *argv);
    platform::InstallFontSubstitutions();
    // Freed at exit before Qt's own globals, which were made after this pointer.
    std::atexit([] { app.reset(); });
    return 0;
}

// Runs one input from start to finish: it builds a clock, an application, a timeline and a grid,
// applies operations until the bytes are used up, then lets the remaining jobs run. The inner
// block ends before the last Qt calls, so the application object is already destroyed when
// deferred work is flushed. Returning 0 tells libFuzzer that the input was handled normally.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    platform::VirtualTime vt;
    int messages = 0;
    vt.runtime().messageSink = [&messages](const QString&) { ++messages; };
    {
        platform::TApplication application(vt.runtime());
        // Nothing in this function deletes these objects; each is given an owner when it is made,
        // the application for the timeline and the form, the form for the panel.
        auto* anim = new TfAnimation(&application);
        auto* form = new TForm(&application);
        auto* panel = new TPanel(form);
        panel->SetParent(form);
        form->SetClientSize(1024, 768);
        panel->SetSize(961, 700);
        // Called while time advances, so it sees each job at the moment it is carried out.
        // CheckTable looks at the table only between operations and could miss a wrong number that
        // came and went within one advance.
        anim->OnJobCarriedOut = [](int job) {
            if (job < 1 || job > Animation_JobCounter) Broken("the step carried out a job outside the numbering");
        };
        // BoxSize outlives this call and an operation below changes it, so it is put back for each
        // input. Otherwise a failure could depend on inputs that ran earlier and would not repeat
        // from its own bytes.
        BoxSize = 64;
        // As the lesson does: nothing before the first Reset, or a Reset and a
        // time scale from the speed slider.
        if (in.ConsumeBool()) {
            anim->Reset();
            // The slider works in whole numbers, and dividing by 100.0 rather than 100 keeps the
            // fraction: 125 would become 1.25, not 1. The scale is set after Reset here and in the
            // later reset too.
            anim->time_Scale = in.ConsumeIntegralInRange<int>(uf_Tarnby::SpeedRange.fastest, uf_Tarnby::SpeedRange.slowest) / 100.0;
        }

        // A control to act on: nothing, the grid, or one the jobs made.
        auto target = [&]() -> TControl* {
            // The list is fetched again on each call, because jobs add controls to the panel and a
            // new question removes them.
            const auto& made = panel->Controls();
            const int pick = in.ConsumeIntegralInRange<int>(0, 5);
            if (pick == 0) return nullptr;
            // An empty list must be caught here: made.size() - 1 is unsigned and would wrap round
            // to a huge upper bound below. With controls present, picks 2 to 5 choose one of them.
            if (pick == 1 || made.empty()) return panel;
            return made[in.ConsumeIntegralInRange<std::size_t>(0, made.size() - 1)];
        };
        // Usually the panel, and null for one value in sixteen, so that most recordings have
        // somewhere to put their controls while the null case is still tried. An input that has
        // run out gives null.
        auto sender = [&]() -> TControl* { return in.ConsumeIntegralInRange<int>(0, 15) == 0 ? nullptr : panel; };

        int renders = 0;
        // Each turn takes at least the byte that selects the operation, so the loop ends. If the
        // bytes run out halfway through an operation, its remaining arguments take the provider's
        // fallback values and the call is still made.
        while (in.remaining_bytes() > 0) {
            // The paired and tripled labels give weight to operations that have variants: the
            // formula builders have three numbers out of 28. Only 27 reaches the default branch,
            // so the upper bound must grow with any new case.
            switch (in.ConsumeIntegralInRange<int>(0, 27)) {
            case 0: {
                TControl* s = sender();
                // Drawing into locals fixes which bytes become l, t, st and d; the order in which
                // the arguments of a call are evaluated is unspecified in C++.
                const double l = Number(in), t = Number(in), st = Number(in), d = Number(in);
                const QString text = Text(in), font = FontName(in);
                const double fs = Number(in);
                const TAlphaColor c = in.ConsumeIntegral<TAlphaColor>();
                const double w = Number(in), h = Number(in);
                anim->Create_Label_Animation(s, l, t, st, d, text, font, fs, c, w, h, Align(in), Align(in));
                break;
            }
            case 1: {
                TControl* s = sender();
                const double l = Number(in), t = Number(in), st = Number(in), d = Number(in), hs = Number(in),
                             hd = Number(in);
                const QString text = Text(in), font = FontName(in);
                const double fs = Number(in), w = Number(in), h = Number(in);
                anim->Create_Label_Animation_And_Hide(s, l, t, st, d, hs, hd, text, font, fs,
                                                      in.ConsumeIntegral<TAlphaColor>(), w, h, Align(in), Align(in));
                break;
            }
            case 2: {
                TControl* s = sender();
                const double l = Number(in), t = Number(in), st = Number(in), d = Number(in);
                const QString text = Text(in), font = FontName(in);
                const double fs = Number(in), w = Number(in), h = Number(in);
                anim->Create_Label_Animation_Right(s, l, t, st, d, text, font, fs, TAlphaColors::Black, w, h,
                                                   Align(in), Align(in));
                break;
            }
            case 3:
            case 4: {
                // The flag is drawn first and both directions then draw the same arguments, so
                // flipping it sends the same values to the other function.
                const bool vertical = in.ConsumeBool();
                TControl* s = sender();
                const double l = Number(in), t = Number(in), st = Number(in), d = Number(in);
                const QString text = Text(in), font = FontName(in);
                const double fs = Number(in), w = Number(in), h = Number(in);
                if (vertical)
                    anim->Create_Label_Animation_Vertical(s, l, t, st, d, text, font, fs, TAlphaColors::Red, w, h,
                                                          Align(in), Align(in));
                else
                    anim->Create_Label_Animation_Horizontal(s, l, t, st, d, text, font, fs, TAlphaColors::Red, w,
                                                            h, Align(in), Align(in));
                break;
            }
            case 5:
            case 6: {
                const bool vertical = in.ConsumeBool();
                TControl* s = sender();
                const double l = Number(in), t = Number(in), st = Number(in), d = Number(in), hs = Number(in),
                             hd = Number(in);
                const QString text = Text(in), font = FontName(in);
                const double fs = Number(in), w = Number(in), h = Number(in);
                if (vertical)
                    anim->Create_Label_Animation_Vertical_And_Hide(s, l, t, st, d, hs, hd, text, font, fs,
                                                                   TAlphaColors::Blue, w, h, Align(in), Align(in));
                else
                    anim->Create_Label_Animation_Horizontal_And_Hide(s, l, t, st, d, hs, hd, text, font, fs,
                                                                     TAlphaColors::Blue, w, h, Align(in),
                                                                     Align(in));
                break;
            }
            case 7: {
                // Between none and six records, so the call is also tried with an empty list of
                // follow-up animations.
                std::vector<TAnimationRecord> sets(in.ConsumeIntegralInRange<std::size_t>(0, 6));
                for (TAnimationRecord& r : sets) {
                    r.aStart = Number(in);
                    r.aDuration = Number(in);
                    // The range starts at 1, so the value 0 is not sent. The stop values below are
                    // filled in whatever the type, including those a given type may not use.
                    r.AnimationType = static_cast<TAnimationType>(in.ConsumeIntegralInRange<int>(1, 10));
                    r.aFontSize = Number(in);
                    r.aStopValue = Number(in);
                    r.aStopX = Number(in);
                    r.aStopY = Number(in);
                }
                TControl* s = sender();
                const double l = Number(in), t = Number(in), w = Number(in), h = Number(in);
                const QString text = Text(in), font = FontName(in);
                const double fs = Number(in), st = Number(in), d = Number(in);
                anim->Create_Label_Animations(s, l, t, w, h, text, font, fs, TAlphaColors::Black, st, d, Align(in),
                                              Align(in), sets);
                break;
            }
            case 8: {
                // This and the following operations on an existing control may receive null or the
                // grid itself as well as a control made by a job.
                TControl* c = target();
                const double l = Number(in), t = Number(in), st = Number(in), d = Number(in);
                anim->MoveXY_ExistLabelAnimation(c, l, t, st, d);
                break;
            }
            case 9: {
                TControl* c = target();
                const TAlphaColor color = in.ConsumeIntegral<TAlphaColor>();
                const double st = Number(in), d = Number(in);
                anim->ChangeLabelColor(c, color, st, d);
                break;
            }
            case 10: {
                TControl* c = target();
                const double fs = Number(in), st = Number(in), d = Number(in);
                anim->ChangeLabelSize(c, fs, st, d);
                break;
            }
            case 11: {
                TControl* c = target();
                const double st = Number(in), d = Number(in);
                anim->Hide_Label_Animation(c, st, d);
                break;
            }
            case 12: {
                TControl* c = target();
                const double a = Number(in), st = Number(in), d = Number(in);
                anim->Rotate_Animation(c, a, st, d);
                break;
            }
            case 13: {
                TControl* c = target();
                const TAlphaColor color = in.ConsumeIntegral<TAlphaColor>();
                const double st = Number(in), d = Number(in);
                anim->AddGlowEffect(c, color, st, d);
                break;
            }
            case 14: {
                // Glow effects are hidden by job number rather than by control, so this is where
                // numbers outside the table are tried.
                const int zz = JobNumber(in);
                anim->HideGlowEffect(zz, Number(in));
                break;
            }
            case 15: {
                TControl* s = sender();
                const double l = Number(in), t = Number(in), st = Number(in), d = Number(in);
                const TAlphaColor c = in.ConsumeIntegral<TAlphaColor>();
                const double w = Number(in), h = Number(in);
                anim->Create_Rectangle_Animation(s, l, t, st, d, c, w, h);
                break;
            }
            case 16: {
                TControl* s = sender();
                const double l = Number(in), t = Number(in), st = Number(in), d = Number(in), hs = Number(in),
                             hd = Number(in);
                const QString text = Text(in), font = FontName(in);
                const double fs = Number(in), w = Number(in), h = Number(in);
                anim->Create_Rectangle_Animation_And_Hide(s, l, t, st, d, hs, hd, text, font, fs,
                                                          TAlphaColors::Yellow, w, h, Align(in), Align(in));
                break;
            }
            case 17:
            case 18:
            case 19: {
                const int which = in.ConsumeIntegralInRange<int>(0, 2);
                TControl* s = sender();
                const double l = Number(in), t = Number(in), st = Number(in), d = Number(in);
                const TNbrArray numbers = Numbers(in);
                const QString font = FontName(in);
                const double fs = Number(in);
                if (which == 0) {
                    const QString sign = in.ConsumeBool() ? SignPlus : SignMinus;
                    anim->Create_Formula_Animation(s, l, t, st, d, numbers, font, fs, TAlphaColors::Black, sign);
                    break;
                }
                // Both builders share one signature, so a pointer to member lets a single call
                // serve them. The formula with a sign takes other arguments and has left the
                // switch by this point.
                auto builder = which == 1 ? &TfAnimation::Create_MultipleFormula_Animation
                                          : &TfAnimation::Create_DivisionFormula_Animation;
                (anim->*builder)(s, l, t, st, d, numbers, font, fs, TAlphaColors::Black, 64, 64, Align(in),
                                 Align(in));
                break;
            }
            case 20:
            case 21: {
                const bool bySign = in.ConsumeBool();
                TControl* s = sender();
                const double l = Number(in), t = Number(in), nl = Number(in), nt = Number(in), w = Number(in),
                             st = Number(in), d = Number(in);
                const QString font = FontName(in);
                const double fs = Number(in);
                const TNbrArray numbers = Numbers(in);
                // The two transformations share most of their arguments. The answer and the top of
                // the rows are drawn only for the first, while nl, st and d are used only by the
                // second.
                if (bySign) {
                    const double answer = Number(in), rowsTop = Number(in);
                    anim->Formula_Horizontal_TransformTo_Vertical(s, l, t, nt, w, font, fs, numbers, SignPlus, answer,
                                                                  rowsTop);
                } else
                    anim->Formula_Multiple_Horizontal_TransformTo_Vertical(s, l, t, nl, nt, w, st, d, font, fs,
                                                                           numbers);
                break;
            }
            // The argument may be NaN or infinite, yet the check after the switch demands a finite
            // cursor, so the timeline itself has to cope with such values.
            case 22: anim->AddJobScheduleTime(Number(in)); break;
            case 23:
                // A new question, as the lesson starts one: the grid emptied, the table reset.
                panel->DestroyComponents();
                // Emptying the grid and resetting the table belong to one operation: the clock
                // does not advance between them, so no step runs on old jobs whose controls have
                // just been destroyed.
                anim->Reset();
                anim->time_Scale = in.ConsumeIntegralInRange<int>(uf_Tarnby::SpeedRange.fastest, uf_Tarnby::SpeedRange.slowest) / 100.0;
                break;
            case 24: anim->Start(); break;
            // Zero and negative box sizes are included, and the new size holds for all later
            // operations of this input.
            case 25: BoxSize = in.ConsumeIntegralInRange<int>(-100, 400); break;
            case 26:
                // At most two renders are made for each input, however often this operation comes
                // up; later ones only raise the count.
                if (renders++ < 2) (void)form->RenderToImage(QSize(256, 192));
                break;
            default: {
                // Time passes: from a step to ten seconds.
                const double seconds = in.ConsumeFloatingPointInRange<double>(0, 10);
                // The loop moves the clock nowhere else, so jobs recorded by several operations
                // can pile up and then fall due within one advance.
                vt.AdvanceBy(seconds);
                break;
            }
            }
            CheckTable(*anim);
        }
        // An input may record jobs without ever starting the timeline or letting time pass. This
        // last start and five seconds give such jobs a chance to be carried out and checked.
        anim->Start();
        vt.AdvanceBy(5);
        CheckTable(*anim);
        // The callback is dropped before the block closes, so it plays no part while the objects
        // are being destroyed.
        anim->OnJobCarriedOut = nullptr;
    }
    (void)messages;
    // What Qt defers to its event loop (freeing, its font cache's upkeep) is done here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Processing events does not by itself deliver deferred deletions posted outside an event
    // loop, which is why those are sent by type first. Emptying the rest of the queue keeps it
    // from spilling into the next input.
    QCoreApplication::processEvents();
    return 0;
}
