/*
 * Builds a form and panel on a virtual clock for each test, and supplies a table of recording
 * calls paired with the job types they should leave behind. A test records jobs through anim,
 * moves time with At or Idle, then reads the result from the job arrays, the labels or messages.
 * The lambdas in the table receive the fixture as an argument, so the table can be built without
 * one. The job arrays, BoxSize and time_Scale outlive a single test: the Reset in the constructor
 * empties the pending list and restores time_Scale, but leaves old slot contents and BoxSize as
 * they were.
 */
#pragma once
// What every timeline test starts from: a virtual clock, the objects the
// program builds (the application, the timeline form, a form holding the grid
// panel) and an empty job table. Time only moves when a test says so.
#include "platform/virtual_time.h"
#include "timeline/uf_AnimationEffect.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace timeline_test {

using namespace uf_AnimationEffect;  // also brings in platform

inline const QString kInk = QString::fromUtf8(platform::FontNames::InkFree);

class TimelineTest : public ::testing::Test {
public:  // tables of cases reach the fixture from lambdas
    // Owners are passed here: app owns anim and form, and form owns panel. The TfAnimation
    // constructor already empties the table, but only the Reset below also returns time_Scale to 1
    // and the schedule cursor to 0.
    TimelineTest() : app(vt.runtime()), anim(new TfAnimation(&app)), form(new TForm(&app)), panel(new TPanel(form))
    {
        panel->SetParent(form);
        form->SetClientSize(1024, 768);
        panel->SetSize(961, 700);
        // Collects message texts in the order they arrive, so a test can check a refusal such as
        // the one for a formula with a single number.
        vt.runtime().messageSink = [this](const QString& text) { messages.push_back(text); };
        // The table is shared by the whole process: start every test from a clean one.
        anim->Reset();
    }

    // Moves the virtual clock to the given number of seconds after the test
    // began, running every step and animation frame that falls due on the way.
    void At(double seconds) { vt.AdvanceTo(FromSeconds(seconds)); }
    void Idle() { vt.RunUntilIdle(120); }

    // A label job at (left, top); returns the label it made.
    TLabel* LabelJob(double start, double duration = 1, double left = 10, double top = 20, double fontSize = 60,
                     const QString& text = QStringLiteral("7"))
    {
        anim->Create_Label_Animation(panel, left, top, start, duration, text, kInk, fontSize, TAlphaColors::Black,
                                     64, 64, TTextAlign::Center, TTextAlign::Center);
        // RecordJob raises the counter before it fills the slot, so the counter is the number of
        // the newest job. This relies on the job having been recorded: a full table or an infinite
        // start leaves the counter where it was, on an earlier job's slot.
        return Animation_Label[Animation_JobCounter];
    }

    // A label already on the board, made without any job.
    TLabel* BoardLabel(double left = 100, double top = 100)
    {
        // The panel owns the label, so a test must not delete it. No slot or job number is used
        // up, which makes the label a suitable target for jobs that act on an existing control.
        auto* label = new TLabel(panel);
        label->SetParent(panel);
        label->SetPosition(left, top);
        label->SetText(QStringLiteral("5"));
        label->SetFontSize(40);
        return label;
    }

    // Fills the table with jobs that make nothing and never come due in a test.
    void RecordInertJobs(int count)
    {
        // Reference 0 lies below the first job number, so CarryOut would switch nothing off even
        // if the job ran. Each call still takes one slot, which brings the table to a chosen fill
        // level cheaply.
        for (int i = 0; i < count; ++i) anim->HideGlowEffect(0, 1e6);
    }

    // Job numbers still waiting, in the order they were recorded: RecordJob appends, and the step
    // keeps the order of what it leaves behind.
    static std::vector<int> Pending()
    {
        std::vector<int> jobs;
        // The list holds doubles; rounding as the step does gives the same job numbers it would
        // carry out.
        for (double entry : Animation_Job) jobs.push_back(int(std::lround(entry)));
        return jobs;
    }
    // Both ends are included, and job numbers start at 1. Keep last within Animation_JobCounter:
    // Reset does not clear the types, so a higher slot may still show a job from an earlier test.
    static std::vector<int> TypesOf(int first, int last)
    {
        std::vector<int> types;
        for (int z = first; z <= last; ++z) types.push_back(Animation_JobType[z]);
        return types;
    }
    // The inclusive run to compare with Pending(): Numbers(2, 4) gives 2, 3, 4, and Numbers(1, 0)
    // gives an empty list.
    static std::vector<int> Numbers(int first, int last)
    {
        std::vector<int> numbers;
        for (int z = first; z <= last; ++z) numbers.push_back(z);
        return numbers;
    }

    // Must stay declared before app: members are built in this order and app takes vt.runtime().
    // Destruction runs the other way, so the clock outlives the application.
    VirtualTime vt;
    TApplication app;
    TfAnimation* anim;
    TForm* form;
    TPanel* panel;
    std::vector<QString> messages;
};

// Every object owned, directly or further down, by a component.
inline int OwnedObjects(const TComponent* owner)
{
    // The owner itself is not counted. A panel that owns one label with two animations gives 1 + 2
    // = 3.
    int count = 0;
    for (const TComponent* c : owner->Components()) count += 1 + OwnedObjects(c);
    return count;
}

// One call of a recording operation and the job types it records, in order.
struct Recording {
    std::string name;
    // An empty list means that the call must record nothing.
    std::vector<int> types;
    // The target is an existing control supplied by the test; operations that make their own
    // objects ignore it.
    std::function<void(TimelineTest&, TControl* target)> record;
};

// Repeat({1, 2}, 2, {9}) gives 1, 2, 1, 2, 9; with times at 0 only the tail remains.
inline std::vector<int> Repeat(const std::vector<int>& group, int times, std::vector<int> tail = {})
{
    std::vector<int> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), group.begin(), group.end());
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

// Every operation of the timeline, called as a lesson would call it.
inline std::vector<Recording> EveryRecordingOperation()
{
    constexpr auto C = TTextAlign::Center;
    constexpr TAlphaColor Black = TAlphaColors::Black;
    const int L = Animation_JobType_isLabel, H = Animation_JobType_isHideLabel;
    // The six jobs a transform records for one copied character. For 5 + 7 that is three
    // characters, so 18 jobs and one rectangle; 12 times 34 has five, so 30 and one.
    const std::vector<int> copy{L, Animation_JobType_isCreateGlowEffect, Animation_JobType_isHideGlowEffect,
                                Animation_JobType_isMoveX, Animation_JobType_isMoveY,
                                Animation_JobType_isChangeLabelColor};
    // The lambdas that use the locals above capture them by value, because the returned functions
    // outlive this call.
    return {
        {"Label", {L},
         [=](TimelineTest& t, TControl*) {
             t.anim->Create_Label_Animation(t.panel, 0, 0, 0, 1, "7", kInk, 60, Black, 64, 64, C, C);
         }},
        {"LabelAndHide", {L, H},
         [=](TimelineTest& t, TControl*) {
             t.anim->Create_Label_Animation_And_Hide(t.panel, 0, 0, 0, 1, 2, 1, "7", kInk, 60, Black, 64, 64, C, C);
         }},
        {"LabelRight", {L},
         [=](TimelineTest& t, TControl*) {
             t.anim->Create_Label_Animation_Right(t.panel, 300, 0, 0, 1, "123", kInk, 60, Black, 64, 64, C, C);
         }},
        {"LabelVertical", {L, L, L},
         [=](TimelineTest& t, TControl*) {
             t.anim->Create_Label_Animation_Vertical(t.panel, 0, 0, 0, 1, "345", kInk, 60, Black, 64, 64, C, C);
         }},
        {"LabelVerticalEmpty", {},
         [=](TimelineTest& t, TControl*) {
             // One job is recorded per character, so an empty text yields none.
             t.anim->Create_Label_Animation_Vertical(t.panel, 0, 0, 0, 1, "", kInk, 60, Black, 64, 64, C, C);
         }},
        {"LabelHorizontal", {L, L, L},
         [=](TimelineTest& t, TControl*) {
             t.anim->Create_Label_Animation_Horizontal(t.panel, 0, 0, 0, 1, "345", kInk, 60, Black, 64, 64, C, C);
         }},
        {"LabelHorizontalEmpty", {},
         [=](TimelineTest& t, TControl*) {
             t.anim->Create_Label_Animation_Horizontal(t.panel, 0, 0, 0, 1, "", kInk, 60, Black, 64, 64, C, C);
         }},
        {"LabelVerticalAndHide", {L, H, L, H},
         [=](TimelineTest& t, TControl*) {
             t.anim->Create_Label_Animation_Vertical_And_Hide(t.panel, 0, 0, 0, 1, 2, 1, "12", kInk, 60, Black, 64,
                                                              64, C, C);
         }},
        {"LabelHorizontalAndHide", {L, H, L, H},
         [=](TimelineTest& t, TControl*) {
             t.anim->Create_Label_Animation_Horizontal_And_Hide(t.panel, 0, 0, 0, 1, 2, 1, "12", kInk, 60, Black, 64,
                                                                64, C, C);
         }},
        {"LabelWithAnimationList", {L},
         [=](TimelineTest& t, TControl*) {
             // Both animations belong to a single label job, hence one type: CarryOut enables the
             // size and move animations together when it shows the label.
             TAnimationRecord grow;
             grow.AnimationType = isFontSizeAnimation;
             grow.aDuration = 1;
             grow.aFontSize = 60;
             TAnimationRecord move;
             move.AnimationType = isMoveXAnimation;
             move.aDuration = 1;
             move.aStopX = 100;
             t.anim->Create_Label_Animations(t.panel, 0, 0, 64, 64, "7", kInk, 60, Black, 0, 1, C, C, {grow, move});
         }},
        {"MoveXY", {Animation_JobType_isMoveX, Animation_JobType_isMoveY},
         [](TimelineTest& t, TControl* target) { t.anim->MoveXY_ExistLabelAnimation(target, 50, 60, 0, 1); }},
        {"ChangeLabelColor", {Animation_JobType_isChangeLabelColor},
         [](TimelineTest& t, TControl* target) { t.anim->ChangeLabelColor(target, TAlphaColors::Red, 0, 1); }},
        {"ChangeLabelSize", {Animation_JobType_isChangeLabelSize},
         [](TimelineTest& t, TControl* target) { t.anim->ChangeLabelSize(target, 80, 0, 1); }},
        {"HideLabel", {H}, [](TimelineTest& t, TControl* target) { t.anim->Hide_Label_Animation(target, 0, 1); }},
        {"Rotate", {Animation_JobType_isRotate},
         [](TimelineTest& t, TControl* target) { t.anim->Rotate_Animation(target, 90, 0, 1); }},
        {"AddGlowEffect", {Animation_JobType_isCreateGlowEffect},
         [](TimelineTest& t, TControl* target) { t.anim->AddGlowEffect(target, TAlphaColors::Gold, 0, 1); }},
        {"HideGlowEffect", {Animation_JobType_isHideGlowEffect},
         [](TimelineTest& t, TControl*) { t.anim->HideGlowEffect(1, 0); }},
        {"Rectangle", {Animation_JobType_isRectangle},
         [](TimelineTest& t, TControl*) {
             t.anim->Create_Rectangle_Animation(t.panel, 0, 0, 0, 1, TAlphaColors::Yellow, 64, 64);
         }},
        {"RectangleAndHide", {Animation_JobType_isRectangle, Animation_JobType_isHideRectangle},
         [=](TimelineTest& t, TControl*) {
             t.anim->Create_Rectangle_Animation_And_Hide(t.panel, 0, 0, 0, 1, 2, 1, "", kInk, 60,
                                                         TAlphaColors::Yellow, 64, 64, C, C);
         }},
        {"AdditionFormula", {L, L, L, L},
         [=](TimelineTest& t, TControl*) {
             // BoxSize sets the cell width and Reset does not restore it, so the formula cases set
             // it themselves instead of depending on which test ran before. The four labels are 1,
             // 2, the sign and 3.
             BoxSize = 64;
             t.anim->Create_Formula_Animation(t.panel, 192, 0, 0, 4, {12, 3}, kInk, 48, Black, SignPlus);
         }},
        {"MultipleFormula", {L, L, L},
         [=](TimelineTest& t, TControl*) {
             BoxSize = 64;
             t.anim->Create_MultipleFormula_Animation(t.panel, 192, 0, 0, 4, {7, 5}, kInk, 48, Black, 64, 64, C, C);
         }},
        {"DivisionFormula", {L, L, L, L},
         [=](TimelineTest& t, TControl*) {
             BoxSize = 64;
             t.anim->Create_DivisionFormula_Animation(t.panel, 192, 0, 0, 4, {84, 2}, kInk, 48, Black, 64, 64, C,
                                                      C);
         }},
        {"FormulaWithOneNumber", {},
         [=](TimelineTest& t, TControl*) {
             // One number is too few: the operation shows its message and returns before recording
             // a job.
             BoxSize = 64;
             t.anim->Create_Formula_Animation(t.panel, 192, 0, 0, 4, {12}, kInk, 48, Black, SignPlus);
         }},
        {"AdditionTransform", Repeat(copy, 3, {Animation_JobType_isRectangle}),
         [](TimelineTest& t, TControl*) {
             BoxSize = 64;
             t.anim->Formula_Horizontal_TransformTo_Vertical(t.panel, 192, 0, 0, 961, kInk, 48, {5, 7}, SignPlus,
                                                             5 + 7);
         }},
        {"MultipleTransform", Repeat(copy, 5, {Animation_JobType_isRectangle}),
         [](TimelineTest& t, TControl*) {
             BoxSize = 64;
             t.anim->Formula_Multiple_Horizontal_TransformTo_Vertical(t.panel, 192, 0, 833, 0, 961, 0, 2, kInk, 48,
                                                                      {12, 34});
         }},
    };
}

// Readable test names for TEST_P tables whose case type has a `name`.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        // gtest accepts only letters, digits and underscores here and needs unique names, so the
        // name of a case must keep to that.
        return info.param.name;
    }
};

// gtest prints a case of a table by its name.
template <class Case>
void PrintCase(const Case& c, std::ostream* os)
{
    *os << c.name;
}
// gtest finds this overload through the namespace of Recording; without it a failing case would be
// printed as raw bytes. Another case type needs its own overload that calls PrintCase.
inline void PrintTo(const Recording& r, std::ostream* os) { PrintCase(r, os); }

}  // namespace timeline_test
