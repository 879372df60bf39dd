/*
 * Drives the lesson program with random actions drawn from a seed and checks after each one that
 * its job table, grid, clock and answers still agree. Run takes a snapshot of the pending jobs,
 * Act makes one action and returns the kind of change it was entitled to, and CheckAfter holds the
 * result against that kind. While time passes, the timeline reports carried-out jobs to
 * JobCarriedOut, which strikes them off expectedPending_, so a wait can be compared job by job.
 * The job table is global state shared with the program; the object pointers in its slots are only
 * compared here, never followed. Fail keeps the first problem and Run stops after that action, so
 * Failure can give the seed, the action count and the latest actions for a rerun.
 */
#include "teacher_soak.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"

#include "lesson/app/lesson_program.h"
#include "lesson/questions/own_question.h"

#include "lesson/own_questions/question_set_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <sstream>

namespace tarnby::soak {

using namespace uf_AnimationEffect;

namespace {

// How many noted actions Failure can print; Note drops the oldest beyond this, so a long run keeps
// its history small.
constexpr std::size_t kRecentActions = 40;

// Every component owned, directly or not, by this one.
void CollectOwned(const platform::TComponent* owner, std::vector<const void*>& out)
{
    // Depth first: a component is listed before those it owns. The list is in tree order, not
    // address order, so it must be sorted before a binary search or a comparison.
    for (const platform::TComponent* c : owner->Components()) {
        out.push_back(c);
        CollectOwned(c, out);
    }
}

// The owner itself is not counted, only what hangs below it.
std::size_t CountOwned(const platform::TComponent* owner)
{
    std::vector<const void*> all;
    CollectOwned(owner, all);
    return all.size();
}

// The objects a job's slot holds: what the job made or acts on.
std::vector<const void*> SlotObjects(int j)
{
    std::vector<const void*> out;
    // Slots a job does not use are null and are left out. Two fields may name the same object, so
    // a caller that compares sets has to remove repeats.
    for (const void* p : std::initializer_list<const void*>{
             Animation_Label[j], Animation_Rectangle[j], Animation_FontSize[j], Animation_Opacity[j],
             Animation_MoveX[j], Animation_MoveY[j], Animation_Hide[j], Animation_Rotate[j],
             Animation_GlowEffect[j], Animation_JobParent[j]})
        if (p) out.push_back(p);
    return out;
}

// Turns a list of pointers into a set that == can compare. The sort must come first, since
// std::unique drops only neighbouring repeats.
std::vector<const void*> SortedUnique(std::vector<const void*> v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

std::string Str(const QString& s) { return s.toStdString(); }

}  // namespace

// One seed feeds both the choice of actions and the lesson's own randomness, so the same seed
// gives both the same start. The opening state passes through the same checks as any later one.
TeacherSoak::TeacherSoak(std::uint32_t seed) : seed_(seed), random_(seed), lesson_(seed)
{
    lesson_.timeline().OnJobCarriedOut = [this](int job) { JobCarriedOut(job); };
    // The program activates its window when it first shows it.
    const int before = Animation_JobCounter;
    // Taken before the activation so that the jobs it records can be told apart: the expected list
    // is the old pending jobs followed by the numbers above the old counter.
    const std::vector<int> pendingBefore = Pending();
    lesson_.Activate();
    Note("activate");
    expectedPending_ = pendingBefore;
    for (int j = before + 1; j <= Animation_JobCounter; ++j) expectedPending_.push_back(j);
    // The baseline for CheckWindowOutsideGrid. The grid's contents are subtracted because they
    // change with the question; the rest of the window has to keep this count for the whole run.
    componentsOutsideGrid_ =
        CountOwned(&lesson_.main()) - CountOwned(lesson_.main().paneCAL_Left);
    // The counter and the pending list are passed as they are now, so the "nothing changed" test
    // of Kind::Other holds trivially. What matters here are the checks that follow for every kind:
    // table, clock, ownership, messages and pages.
    CheckAfter(Kind::Other, Animation_JobCounter, Pending());
}

// The callback holds this object's address. The destructor's body runs before the members are
// destroyed, so a job carried out while the lesson is torn down no longer calls back.
TeacherSoak::~TeacherSoak() { lesson_.timeline().OnJobCarriedOut = nullptr; }

// The table stores job numbers as doubles. Rounding keeps an entry such as 2.9999999 as job 3,
// where a plain cast would give 2. The order of the table is kept, because CheckAfter compares
// order too.
std::vector<int> TeacherSoak::Pending() const
{
    std::vector<int> out;
    out.reserve(Animation_Job.size());
    for (double entry : Animation_Job) out.push_back(int(std::lround(entry)));
    return out;
}

// Mostly called just before the action it describes, so the time shown is the virtual time at
// which the action began and the last line of the history is the action that failed.
void TeacherSoak::Note(const std::string& action)
{
    std::ostringstream line;
    line << "#" << action_ << " @" << lesson_.time().Seconds() << "s: " << action;
    recent_.push_back(line.str());
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

// Records only the first problem; later ones are often its consequences. It does not stop the
// caller, so code after a failed check still runs and must cope with the bad state.
void TeacherSoak::Fail(const std::string& what)
{
    if (failure_.empty()) failure_ = what;
}

// The rerun line uses the number of the failing action as the action limit: a failure after action
// #57 is repeated with 57 actions, which ends the run right on it.
std::string TeacherSoak::Failure() const
{
    std::ostringstream out;
    out << failure_ << "\n  seed " << seed_ << ", after action #" << action_
        << " (rerun with TARNBY_SOAK_SEED=" << seed_ << " TARNBY_SOAK_ACTIONS=" << action_ << ")\n"
        << "  the actions that led to it:\n";
    for (const std::string& line : recent_) out << "    " << line << "\n";
    return out.str();
}

// The argument is a total and not an increment, since it is compared with the running figure:
// Run(100) followed by Run(150) makes 50 more actions.
void TeacherSoak::Run(long long actions)
{
    while (figures_.actions < actions && !Failed()) {
        ++action_;
        const int counterBefore = Animation_JobCounter;
        const std::vector<int> pendingBefore = Pending();
        // Must be set before Act, because JobCarriedOut removes jobs from this list while the
        // action is still going on.
        expectedPending_ = pendingBefore;
        // The last action may have made or freed objects on the grid, so the cached addresses
        // cannot serve this one.
        gridObjectsFresh_ = false;
        const Kind kind = Act();
        ++figures_.actions;
        CheckAfter(kind, counterBefore, pendingBefore);
    }
    figures_.virtualSeconds = lesson_.time().Seconds();
}

// Draws one number from 0 to 1199 and reads it as a band, so a band's width is its share: 0 to 169
// is a press in 170 of 1200 draws. In this method percent runs from 0 to 999, so "< 60" means 6 in
// 100 and "< 500" half. Adding, removing or reordering a draw changes what every seed plays.
TeacherSoak::Kind TeacherSoak::Act()
{
    uf_Tarnby::TfMain& main = lesson_.main();
    std::uniform_int_distribution<int> percent(0, 999);
    std::uniform_int_distribution<int> anyAction(0, 1199);
    const int roll = anyAction(random_);
    // While the pupils practise, half of what happens is theirs.
    if (lesson_.practice().Practising() && roll % 2 == 0) return ActOnPractice();
    // The top 200 numbers go to the player's keys, passed on as 0 to 199.
    if (roll >= 1000) return ActOnPlayer(roll - 1000);
    // With a recorded press still ahead, the bands from 486 up become waits. They must count as
    // Replay: the wait itself records the walkthrough's jobs, which Kind::Wait forbids, and
    // rebuilding_ keeps JobCarriedOut from judging those jobs by the list taken before.
    if (WorkingPressAhead() && roll >= 486) {
        // The lesson plays towards its recorded show-working press: the wait makes it.
        rebuilding_ = true;
        if (roll < 800)
            WaitShort();
        else if (roll < 960)
            WaitMedium();
        else
            WaitUntilQuiet();
        rebuilding_ = false;
        return Kind::Replay;
    }
    // About 6 in 100 of these start a set of own questions; the others press a pattern button. A
    // button that does not belong to the current operation starts nothing, so that click is judged
    // as Other.
    if (roll < 170) {
        if (percent(random_) < 60)
            StartAnySet();
        else if (!PressAnyPattern())
            return Kind::Other;
        return Kind::Press;
    }
    // This band is cut out of the next one: digits are chosen for 170 to 239 and again for 250 to
    // 259, and the operation for 240 to 249.
    if (roll < 250 && roll >= 240) {
        // The other lesson: 加法 or 減法, by its key or its button.
        const uf_Tarnby::TOperation op = percent(random_) < 500 ? uf_Tarnby::kAddition : uf_Tarnby::kSubtraction;
        Note(std::string("choose ") + (op == uf_Tarnby::kAddition ? "addition" : "subtraction"));
        // Read before the choice is made. Choosing the operation already in use must leave the
        // question alone, so it is judged as Other and not as a change.
        const bool change = op != main.Operation();
        // A key is used only with no cover on the window, since under a cover it would do nothing
        // but take the cover away. The direct call reaches the lesson either way.
        if (!Covered() && percent(random_) < 500)
            PressKey(op == uf_Tarnby::kAddition ? "+" : "-");
        else
            lesson_.ChooseOperation(op);
        if (main.Operation() != op) Fail("the lesson's operation did not follow the choice");
        // A new operation empties the table and the grid just as a new digit count does, so both
        // share one kind.
        return change ? Kind::NewDigitCount : Kind::Other;
    }
    if (roll < 260) {
        std::uniform_int_distribution<int> digits(1, uf_Tarnby::kDigitCounts);
        const int d = digits(random_);
        Note("choose " + std::to_string(d) + " digits");
        // Compared before the choice. The options are stored from 0, so 3 digits are entry 2.
        const bool change = BoxSize != uf_Tarnby::DigitCountOptions[std::size_t(d - 1)].boxSize;
        if (!Covered() && percent(random_) < 500)
            PressKey(std::to_string(d));  // the keys 1 to 5
        else
            lesson_.ChooseDigits(d);
        return change ? Kind::NewDigitCount : Kind::Other;
    }
    if (roll < 350) {
        const bool visible = main.btnShowCalculation->Visible();
        const int before = Animation_JobCounter;
        // The question, box size and grid width are copied before the press, so that CheckAnswer
        // later works from what was on show then. The first job will be the one after the present
        // counter; the last is filled in once the press has recorded its jobs.
        const Walkthrough w{main.CommonN,       main.CommonM, double(BoxSize), main.paneCAL_Left->Width(),
                            before + 1,         0,            main.CommonOperation};
        Note(std::string("show working (button ") + (visible ? "visible" : "hidden") + ") for " +
             Str(uf_Tarnby::QuestionText({w.N, w.M, w.op})));
        lesson_.ShowWorking();
        // A counter that rose is the sign that a walkthrough was recorded. A hidden button may
        // record nothing, which is no failure, but a visible one has to.
        if (Animation_JobCounter > before) {
            ++figures_.walkthroughs;
            Walkthrough done = w;
            done.lastJob = Animation_JobCounter;
            // Only a click on a hidden button (which a mouse cannot make) may
            // find the table too full for a whole walkthrough.
            if (visible && done.lastJob >= maxAnimationJob)
                Fail("a walkthrough started from the visible button filled the job table");
            // A walkthrough that reached the end of the table may have been cut short, so its
            // answer is not looked for later.
            if (done.lastJob < maxAnimationJob) walkthroughs_.push_back(done);
        } else if (visible) {
            Fail("the visible show-working button recorded no walkthrough");
        }
        // Returned even if nothing was recorded; the check then expects the pending jobs to be the
        // same as before.
        return Kind::ShowWorking;
    }
    if (roll < 410) {
        // The slider anywhere along its track, now and then past its ends.
        std::uniform_real_distribution<double> speed(-20, 160);
        double v = speed(random_);
        // Seven times in ten a whole number, otherwise a fraction, so both kinds of slider value
        // are met.
        if (percent(random_) < 700) v = std::round(v);
        Note("speed " + std::to_string(v));
        lesson_.SetSpeed(v);
        return Kind::Other;
    }
    if (roll < 470) {
        std::uniform_int_distribution<int> option(0, uf_Tarnby::kDigitCounts - 1);
        const int i = option(random_);
        const bool enter = percent(random_) < 600;
        Note(std::string(enter ? "hover onto" : "hover off") + " option " + std::to_string(i + 1));
        // Entering and leaving are drawn independently, so an option may be left that was never
        // entered, or entered twice running.
        if (enter)
            main.OptionLabels[i]->MouseEnter();
        else
            main.OptionLabels[i]->MouseLeave();
        return Kind::Other;
    }
    if (roll < 476) {
        // The first activation, in the constructor, may record jobs; a later one is judged as
        // Other and must leave the table as it stands.
        Note("window activated again");
        lesson_.Activate();
        return Kind::Other;
    }
    if (roll < 478) {
        // A page opened by this click is looked at in CheckAfter, which accepts the home page
        // alone.
        Note("logo clicked");
        (percent(random_) < 500 ? static_cast<platform::TControl*>(main.logoMIRO)
                                : static_cast<platform::TControl*>(main.txtMIRO))
            ->Click();
        return Kind::Other;
    }
    if (roll < 480) {
        PasteIntoTheSetWindow();
        return Kind::Other;
    }
    if (roll < 486) {
        Note("window repainted");
        const QImage frame = lesson_.Render();
        if (frame.isNull()) Fail("the window could not be drawn");
        return Kind::Other;
    }
    if (roll < 492) {
        // The classroom's views: full screen, the focus view, and back.
        static const char* const kViewKeys[] = {"Z", "F11", "Ctrl+F", "Esc"};
        std::uniform_int_distribution<int> which(0, 3);
        const char* key = kViewKeys[which(random_)];
        Note(std::string("key ") + key);
        main.Keys().Press(QKeySequence(QString::fromLatin1(key)));
        return Kind::Other;
    }
    if (roll < 560) return ActOnPractice();
    if (roll < 800) {
        // From here on the number decides how long to wait: 560 to 799 a short wait, 800 to 959 a
        // medium one, 960 to 999 until all is quiet. No recorded press can be ahead at this point,
        // so none of these waits may record a job.
        WaitShort();
        return Kind::Wait;
    }
    if (roll < 960) {
        WaitMedium();
        return Kind::Wait;
    }
    WaitUntilQuiet();
    return Kind::Wait;
}

// Serves both the start of a practice and every step within it. Outside a practice it is reached
// only after Act has ruled out a recorded press ahead, so the short wait can be judged as a plain
// Wait.
TeacherSoak::Kind TeacherSoak::ActOnPractice()
{
    Practice& practice = lesson_.practice();
    std::uniform_int_distribution<int> percent(0, 99);
    if (!practice.Practising()) {
        // Here percent runs from 0 to 99: 85 in 100 of these turns only wait, the others start one
        // to four questions of a pattern on show.
        if (percent(random_) >= 15) {
            WaitShort();
            return Kind::Wait;
        }
        std::vector<QString> shown;
        for (platform::TButton* b : lesson_.main().PatternButtons)
            if (b->Parent() && b->Parent()->Visible()) shown.push_back(lesson_.main().PatternOf(b));
        const QString pattern = shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random_)];
        const int count = std::uniform_int_distribution<int>(1, 4)(random_);
        Note("practise " + std::to_string(count) + " of " + Str(pattern));
        // StartPattern may replace the question and its job numbers within this call, so jobs
        // carried out meanwhile cannot be held against the list taken before.
        rebuilding_ = true;
        practice.StartPattern(pattern, count);
        rebuilding_ = false;
        ++figures_.questions;
        return Kind::Replay;
    }
    // Whatever the pupil does may put the question back as presented (after a
    // hint), play a walkthrough or present the next question.
    rebuilding_ = true;
    // One draw shares out the pupil's actions: 40 in 100 type a digit, 8 take one back, 10 write
    // out an answer, 14 check, 8 ask for a hint, 5 tap a carry place, 9 go on and 6 leave. With no
    // answer being written, the 10 fall through to the check.
    const int r = percent(random_);
    const auto* answer = practice.Answer();
    if (r < 40) {
        const int d = std::uniform_int_distribution<int>(0, 9)(random_);
        Note("pupil types " + std::to_string(d));
        practice.Type(QChar(u'0' + d));
    } else if (r < 48) {
        Note("pupil takes a digit back");
        practice.TakeBack();
    } else if (r < 58 && answer && practice.CurrentStage() == Practice::Stage::Writing) {
        // The right answer written out from the units, and checked.
        const auto sum = static_cast<long long>(answer->Question().n) + answer->Question().m;
        Note("pupil writes the right answer " + std::to_string(sum));
        while (practice.Answer()->NextCell() > 0) practice.TakeBack();
        // The row has been emptied by now and fills from the units, so the text is typed
        // backwards: 125 goes in as 5, 2, 1.
        const QString digits = QString::number(sum);
        for (auto c = digits.rbegin(); c != digits.rend(); ++c) practice.Type(*c);
        practice.Check();
        ++figures_.practiceChecks;
    } else if (r < 72) {
        Note("pupil checks");
        practice.Check();
        ++figures_.practiceChecks;
    } else if (r < 80) {
        Note("pupil asks for a hint");
        practice.Hint();
    } else if (r < 85) {
        // Drawn without regard to the question's length, so places that take no carry, such as the
        // units or one beyond the row, are tapped too.
        const int column = std::uniform_int_distribution<int>(0, 6)(random_);
        Note("pupil taps the carry place " + std::to_string(column));
        practice.ToggleCarry(column);
    } else if (r < 94) {
        Note("next question");
        practice.NextQuestion();
    } else {
        Note("practice left");
        practice.Leave();
    }
    rebuilding_ = false;
    // Every action in a practice is judged as Replay, even one typed digit: the expected state is
    // read from the player afterwards and not worked out from the table before.
    return Kind::Replay;
}

// Ctrl+V, Shift+Insert or a middle click in the set window's text, the
// clipboard holding questions, other text, or nothing at all (no program owns it).
void TeacherSoak::PasteIntoTheSetWindow()
{
    QPlainTextEdit* text = lesson_.ownQuestions().Sets().TextField();
    std::uniform_int_distribution<int> what(0, 2), how(0, 2);
    // Left without any data when content is 0, which stands for the empty clipboard. It is not
    // deleted here, because QClipboard takes ownership of it in setMimeData.
    auto* clipboard = new QMimeData;
    const int content = what(random_);
    if (content == 1) clipboard->setText(QStringLiteral("58+67\n702-258\n3-5\n"));
    if (content == 2) clipboard->setText(QString::fromUtf8("\xe2\x80\xae\x1b[2J４５＋？"));
    QGuiApplication::clipboard()->setMimeData(clipboard);
    const int by = how(random_);
    Note(std::string("paste ") + (content == 0 ? "an empty clipboard" : "text") + " into the set window by " +
         (by == 0 ? "Ctrl+V" : by == 1 ? "Shift+Insert" : "a middle click"));
    // Only the empty clipboard has a fixed result, an unchanged text. For the other two contents
    // the text may become anything, but the action is judged as Other, so the job table must not
    // move.
    const QString before = text->toPlainText();
    if (by == 0)
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    else if (by == 1)
        QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::mouseClick(text->viewport(), Qt::MiddleButton);
    if (content == 0 && text->toPlainText() != before) Fail("pasting an empty clipboard changed the set window's text");
}

bool TeacherSoak::WorkingPressAhead()
{
    // The order of the tests matters: the record is read only when there is a question, and the
    // time of the press only when one was recorded. At the very moment of the press it no longer
    // counts as ahead, which matches the <= in TakeReplayedLesson.
    const LessonPlayer& p = lesson_.player();
    return p.HasQuestion() && p.Record()->workingAt && *p.Record()->workingAt > p.Position();
}

// True for a blank screen and for the help card alike.
bool TeacherSoak::Covered() { return lesson_.keys().Covering() != ClassroomCover::Kind::None; }

void TeacherSoak::PressKey(const std::string& key)
{
    Note("key " + key);
    // Handed straight to the window's key table as a sequence, so no focus or real key event is
    // involved.
    lesson_.main().Keys().Press(QKeySequence(QString::fromStdString(key)));
}

// The teacher's remote or keyboard: every key of the lesson's table.
TeacherSoak::Kind TeacherSoak::ActOnPlayer(int roll)
{
    LessonPlayer& p = lesson_.player();
    auto pick = [this](std::initializer_list<const char*> keys) {
        std::uniform_int_distribution<std::size_t> which(0, keys.size() - 1);
        return std::string(keys.begin()[which(random_)]);
    };
    if (Covered()) {
        // A blank screen or the help card: any key takes it away and does nothing else.
        const bool wasPaused = p.Paused();
        // Many of these keys seek, pause or put up a cover when the window is free. Under a cover
        // they may only remove it, so the action is judged as Other and a moved job table is a
        // failure.
        PressKey(pick({"PgDown", "Space", "PgUp", "Home", "P", "S", "B", "1", "F1", "Esc", "Z", "Shift+?"}));
        if (Covered()) Fail("a key left the cover on the window");
        // Only a change from playing to paused is wrong; a lesson that plays on once the cover has
        // gone is fine.
        if (p.Paused() && !wasPaused) Fail("taking the cover away paused the lesson");
        return Kind::Other;
    }
    // The 200 numbers are shared out as 40 for pausing, 15 for S, 5 for the covers, 50 for
    // seeking, 40 for going forward, 30 for going back and 20 for Home. Those before the seeks
    // must leave the job table as it is.
    if (roll < 40) {
        PressKey(pick({"P", "Pause"}));
        ++figures_.pauses;
        return Kind::Other;
    }
    if (roll < 55) {
        PressKey("S");
        return Kind::Other;
    }
    if (roll < 60) {
        PressKey(pick({"B", ".", "W", ",", "F1", "Shift+?"}));
        // Both must hold: the cover is on the window, and the lesson behind it stands still.
        if (!Covered() || !p.Paused()) Fail("a blank screen or the help card left the lesson playing uncovered");
        ++figures_.pauses;
        return Kind::Other;
    }
    // Everything below may move the lesson to another position and build its jobs anew, so jobs
    // carried out on the way are counted but not checked one by one.
    rebuilding_ = true;
    if (roll < 110) {
        // Reaches a twentieth of the length past either end: for a lesson of 20 s, from -1 s to 21
        // s.
        std::uniform_real_distribution<double> part(-0.05, 1.05);
        const auto to = platform::Nanoseconds(part(random_) * double(p.Length()));
        Note("seek to " + std::to_string(platform::ToSeconds(to)) + " s of " +
             std::to_string(platform::ToSeconds(p.Length())));
        p.SeekTo(to);  // a click on the progress strip
    } else if (roll < 150) {
        PressKey(pick({"PgDown", "Right", "Space", "Return", "Enter"}));
    } else if (roll < 180) {
        PressKey(pick({"PgUp", "Left", "Backspace"}));
    } else {
        PressKey("Home");
    }
    rebuilding_ = false;
    ++figures_.seeks;
    return Kind::Replay;
}

// Rebuilds the list of walkthroughs from the player's record, since the numbers noted before a
// seek no longer apply. One is taken up only if the position has reached its press and the table
// did not fill up. Its box size comes from the digit count recorded with the press, not from the
// one in use now.
void TeacherSoak::TakeReplayedLesson()
{
    walkthroughs_.clear();
    const LessonPlayer& p = lesson_.player();
    if (!p.HasQuestion()) return;
    const LessonRecord& r = *p.Record();
    // The walkthrough stands on the board again once its press is replayed.
    if (r.workingAt && *r.workingAt <= p.Position() && Animation_JobCounter < maxAnimationJob)
        walkthroughs_.push_back({r.N, r.M, double(uf_Tarnby::DigitCountOptions[std::size_t(r.workingDigitIndex)].boxSize),
                                 lesson_.main().paneCAL_Left->Width(), 0, Animation_JobCounter, r.operation});
}

// A set of the teacher's own questions, two to six, each addend one to five
// digits long: its first question is presented at once, and Next brings the others.
void TeacherSoak::StartAnySet()
{
    std::uniform_int_distribution<int> count(2, 6), length(1, 5);
    // Gives a number of exactly the drawn length: for 3 digits low grows from 1 to 10 to 100, and
    // the range is 100 to 999. One digit gives 1 to 9, so no addend is 0.
    auto addend = [&] {
        const int digits = length(random_);
        int low = 1;
        for (int i = 1; i < digits; ++i) low *= 10;
        return std::uniform_int_distribution<int>(low, low * 10 - 1)(random_);
    };
    uf_Tarnby::TQuestionSet set;
    // The number of questions is drawn once, as the loop starts. Within the braces n is drawn
    // before m, an order the language guarantees for a braced list but not for the arguments of a
    // function call.
    for (int i = count(random_); i > 0; --i) set.questions.push_back({addend(), addend()});
    std::string text = "start a set:";
    for (const uf_Tarnby::TQuestion& q : set.questions) text += " " + std::to_string(q.n) + "+" + std::to_string(q.m);
    Note(text);
    lesson_.ownQuestions().StartSet(set);
    ++figures_.questions;
}

// Returns whether a question was started, which decides if the caller expects a fresh numbering or
// an untouched table.
bool TeacherSoak::PressAnyPattern()
{
    uf_Tarnby::TfMain& main = lesson_.main();
    std::uniform_int_distribution<int> percent(0, 99);
    // Mostly a button of the panel on show; now and then one of a hidden panel,
    // as a click that arrives after the digit count has changed.
    if (percent(random_) < 90) {
        std::vector<platform::TButton*> shown;
        for (platform::TButton* b : main.PatternButtons)
            if (b->Parent() && b->Parent()->Visible()) shown.push_back(b);
        // With no button on show the method goes on to the draw from all buttons below.
        if (!shown.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, shown.size() - 1);
            const QString pattern = main.PatternOf(shown[pick(random_)]);
            Note("press " + Str(pattern));
            if (!lesson_.PressPattern(pattern)) Fail("a shown pattern button could not be pressed");
            ++figures_.questions;
            return true;
        }
    }
    // Draws from every button, shown or hidden, so the note says which it was.
    std::uniform_int_distribution<std::size_t> pick(0, main.PatternButtons.size() - 1);
    platform::TButton* b = main.PatternButtons[pick(random_)];
    Note("press " + Str(main.PatternOf(b)) + " (panel " + (b->Parent() && b->Parent()->Visible() ? "shown" : "hidden") +
         ")");
    b->Click();
    // A pattern the current operation does not offer must start nothing; false makes the caller
    // check just that.
    if (!uf_Tarnby::IsOfferedPattern(main.Operation(), main.PatternOf(b))) return false;
    ++figures_.questions;
    return true;
}

// Up to 0.4 s, so that the next action can fall in the middle of running jobs and animations.
void TeacherSoak::WaitShort()
{
    std::uniform_real_distribution<double> seconds(0, 0.4);
    const double s = seconds(random_);
    Note("wait " + std::to_string(s) + " s");
    lesson_.AdvanceBy(s);
}

// Begins where the short wait ends and goes up to 12 s.
void TeacherSoak::WaitMedium()
{
    std::uniform_real_distribution<double> seconds(0.4, 12);
    const double s = seconds(random_);
    Note("wait " + std::to_string(s) + " s");
    lesson_.AdvanceBy(s);
}

void TeacherSoak::WaitUntilQuiet()
{
    // A paused lesson, or one waiting at a stop or behind a cover, would never be quiet.
    lesson_.keys().Uncover();
    lesson_.player().SetStepMode(false);
    lesson_.player().SetPaused(false);
    Note("wait until everything has played (playing on, step-by-step off)");
    // A replayed lesson makes its show-working press again after the wait it
    // had the first time, however long that was.
    while (WorkingPressAhead()) lesson_.time().RunUntilIdle(86400);
    // By now a recorded show-working press has been made, so whatever is left gets one hour of
    // virtual time to finish.
    lesson_.time().RunUntilIdle(3600);
    ++figures_.quietChecks;
    if (!lesson_.time().runtime().Idle())
        Fail("an hour on, the lesson still has timers or animations running (step timer " +
             std::to_string(lesson_.main().fAnimation->timStepByStep->Enabled()) + ", reveal timer " +
             std::to_string(lesson_.main().timShowCalculation->Enabled()) + ", animations " +
             std::to_string(lesson_.time().runtime().RunningAnimationCount()) + ", lesson at " +
             std::to_string(platform::ToSeconds(lesson_.player().Position())) + " s of " +
             std::to_string(platform::ToSeconds(lesson_.player().Length())) + ")");
    // An idle runtime alone is not enough: with no timer running, jobs left in the table would
    // never be carried out.
    if (!Animation_Job.empty()) Fail("an hour on, jobs are still pending");
    if (lesson_.main().fAnimation->timStepByStep->Enabled()) Fail("the step timer runs with nothing to do");
    // Left open for the rest of the day: nothing may wake up.
    std::uniform_int_distribution<int> percent(0, 99);
    // One time in ten the finished lesson stands for half an hour to nine hours. A job recorded in
    // that time is caught by CheckAfter, as a wait may not move the counter.
    if (percent(random_) < 10) {
        std::uniform_real_distribution<double> hours(0.5, 9);
        const double h = hours(random_);
        Note("left open for " + std::to_string(h) + " h");
        lesson_.AdvanceBy(h * 3600);
    }
}

void TeacherSoak::JobCarriedOut(int job)
{
    // Counted before any test, so the figure includes jobs carried out during a rebuild.
    ++figures_.jobsCarriedOut;
    if (rebuilding_) return;  // a numbering made during this action; checked after it
    // The number is used below as an index into the slot arrays, so one outside the range ends the
    // method here.
    if (job < 1 || job > Animation_JobCounter) {
        Fail("the step carried out job " + std::to_string(job) + " outside the numbering 1.." +
             std::to_string(Animation_JobCounter));
        return;
    }
    const auto it = std::find(expectedPending_.begin(), expectedPending_.end(), job);
    if (it == expectedPending_.end()) {
        Fail("the step carried out job " + std::to_string(job) +
             ", which the current question does not have pending");
        return;
    }
    // Each job may be carried out once: a second time it is no longer in the list and fails above.
    // What remains must equal the table's pending jobs after a wait.
    expectedPending_.erase(it);
    // What it acts on must be the current question's, on the grid now. Only
    // waits carry jobs out, and nothing is made or freed while time passes.
    if (!gridObjectsFresh_) {
        // Collected at the first job of an action and used again for its later ones. The sort is
        // what the binary search below relies on.
        gridObjects_.clear();
        CollectOwned(lesson_.main().paneCAL_Left, gridObjects_);
        std::sort(gridObjects_.begin(), gridObjects_.end());
        gridObjectsFresh_ = true;
    }
    // Only addresses are compared, so a slot that still points to a freed object can be reported
    // without touching it.
    for (const void* p : SlotObjects(job))
        if (!std::binary_search(gridObjects_.begin(), gridObjects_.end(), p))
            Fail("job " + std::to_string(job) + " acts on an object that the grid does not hold");
}

void TeacherSoak::CheckAfter(Kind kind, int counterBefore, const std::vector<int>& pendingBefore)
{
    // After a failure during the action itself the state may be broken, and the first message is
    // the one to keep.
    if (Failed()) return;
    CheckTable();
    const std::vector<int> pending = Pending();
    const int C = Animation_JobCounter;
    switch (kind) {
    case Kind::Press: {
        // A new question: the old numbering is gone, every new job is pending.
        std::vector<int> fresh(std::size_t(std::max(C, 0)));
        // With C at 3 the pending list must be exactly 1, 2, 3 in that order. The max above keeps
        // the size valid for a negative counter, which CheckTable reports without ending this
        // method.
        for (int j = 1; j <= C; ++j) fresh[std::size_t(j - 1)] = j;
        if (pending != fresh)
            Fail("after a press the pending jobs are not exactly the new question's 1.." + std::to_string(C));
        if (C == 0) Fail("a pattern press recorded no job");
        walkthroughs_.clear();
        break;
    }
    case Kind::ShowWorking: {
        // Old jobs keep their numbers and places, and new ones follow: with 11 and 12 pending, a
        // counter of 12 and a press that records up to 15, the list must be 11, 12, 13, 14, 15.
        std::vector<int> expected = pendingBefore;
        for (int j = counterBefore + 1; j <= C; ++j) expected.push_back(j);
        if (C < counterBefore) Fail("the show-working button renumbered the jobs");
        if (pending != expected) Fail("the show-working button changed jobs recorded before it");
        break;
    }
    case Kind::Wait:
        if (C != counterBefore) Fail("waiting recorded jobs");
        // If 4, 5, 6 were pending and the step carried out 4, then 5, 6 must be left, in that
        // order.
        if (pending != expectedPending_) Fail("waiting left other jobs pending than the step carried out");
        break;
    case Kind::NewDigitCount:
        // The old question does not stay on the new grid.
        if (C != 0 || !pending.empty()) Fail("a new digit count left jobs in the table");
        if (!lesson_.main().paneCAL_Left->Controls().empty()) Fail("a new digit count left the old question on the grid");
        if (lesson_.main().btnShowCalculation->Visible() || lesson_.main().timShowCalculation->Enabled())
            Fail("a new digit count left the show-working button to come back");
        walkthroughs_.clear();
        break;
    case Kind::Replay:
        // A replay may number the jobs afresh, so nothing is compared with the state before. The
        // table, clock and ownership checks still apply.
        TakeReplayedLesson();
        break;
    case Kind::Other:
        if (C != counterBefore || pending != pendingBefore) Fail("an action that starts nothing changed the job table");
        break;
    }
    expectedPending_ = pending;
    // The clock must stand exactly when the lesson is paused, so equal values pass and either
    // mismatch fails.
    if (lesson_.time().lessonClock().Standing() != lesson_.player().Paused())
        Fail(std::string("the lesson clock ") + (lesson_.player().Paused() ? "runs" : "stands") + " while the lesson " +
             (lesson_.player().Paused() ? "is paused" : "plays"));
    CheckGridOwnership();
    CheckWindowOutsideGrid();
    if (!lesson_.messages.empty()) {
        Fail("the program showed a message to the class: " + Str(lesson_.messages.front()));
    }
    for (const QUrl& url : lesson_.openedPages)
        if (url.toString() != ClassroomHomePage()) Fail("a page other than the home page was opened: " + Str(url.toString()));
    // Emptied after each check, so the next one sees only pages opened since.
    lesson_.openedPages.clear();
    CheckFinishedWalkthroughs();
}

void TeacherSoak::CheckTable()
{
    const int C = Animation_JobCounter;
    // The counter may equal the maximum, which means a full table. Beyond it the method stops, as
    // the pending numbers could not be judged against such a counter.
    if (C < 0 || C > maxAnimationJob) {
        Fail("the job counter " + std::to_string(C) + " left the table 0.." + std::to_string(maxAnimationJob));
        return;
    }
    std::vector<int> pending = Pending();
    for (int j : pending)
        if (j < 1 || j > C) Fail("pending job " + std::to_string(j) + " is beyond the counter " + std::to_string(C));
    // Pending returned a copy, so sorting it leaves the program's own order alone. Sorted, equal
    // numbers stand side by side and adjacent_find sees them.
    std::sort(pending.begin(), pending.end());
    if (std::adjacent_find(pending.begin(), pending.end()) != pending.end()) Fail("a job is pending twice");
}

void TeacherSoak::CheckGridOwnership()
{
    platform::TPanel* grid = lesson_.main().paneCAL_Left;
    const int C = Animation_JobCounter;
    // The controls on the grid are exactly the labels and rectangles of jobs 1..C.
    std::vector<const void*> jobControls;
    std::vector<const void*> jobObjects;
    for (int j = 1; j <= C; ++j) {
        // The type is tested as well as the pointer: only a job of the label type counts as the
        // maker of a label, and likewise for rectangles below.
        if (Animation_JobType[j] == Animation_JobType_isLabel && Animation_Label[j])
            jobControls.push_back(Animation_Label[j]);
        if (Animation_JobType[j] == Animation_JobType_isRectangle && Animation_Rectangle[j])
            jobControls.push_back(Animation_Rectangle[j]);
        for (const void* p : SlotObjects(j)) jobObjects.push_back(p);
    }
    std::vector<const void*> children(grid->Controls().begin(), grid->Controls().end());
    std::vector<const void*> owned(grid->Components().begin(), grid->Components().end());
    // Kept from before repeats are removed; a smaller count afterwards means that two jobs claim
    // one control.
    const std::size_t madeControls = jobControls.size();
    jobControls = SortedUnique(jobControls);
    if (jobControls.size() != madeControls) Fail("two jobs made the same control");
    // The shown controls are compared one by one with those the jobs made. For the owned
    // components the number is enough here, as the deeper comparison below looks at each of them.
    if (SortedUnique(children) != jobControls || owned.size() != children.size())
        Fail("the grid shows " + std::to_string(children.size()) + " controls and owns " +
             std::to_string(owned.size()) + ", but jobs 1.." + std::to_string(C) + " made " +
             std::to_string(jobControls.size()));
    // And everything the grid owns, however deep, is held by one of those jobs.
    std::vector<const void*> all;
    CollectOwned(grid, all);
    // Compared as sets, because several jobs may act on one object. It fails both for an object
    // left behind by an earlier question and for a slot that names one the grid no longer owns.
    if (SortedUnique(all) != SortedUnique(jobObjects))
        Fail("the grid owns " + std::to_string(all.size()) + " objects, the jobs of the current question hold " +
             std::to_string(SortedUnique(jobObjects).size()));
}

void TeacherSoak::CheckWindowOutsideGrid()
{
    // The grid is itself part of the window and stays in this count; only what it owns is taken
    // off.
    const std::size_t outside = CountOwned(&lesson_.main()) - CountOwned(lesson_.main().paneCAL_Left);
    if (outside != componentsOutsideGrid_)
        Fail("the window outside the grid went from " + std::to_string(componentsOutsideGrid_) + " to " +
             std::to_string(outside) + " components");
    if (lesson_.timeline().ComponentCount() != 1) Fail("the timeline form owns more than its step timer");
}

void TeacherSoak::CheckFinishedWalkthroughs()
{
    // While a job is pending or an animation runs the answer may not stand yet, so the
    // walkthroughs stay listed for a later check.
    if (walkthroughs_.empty() || !Animation_Job.empty() || lesson_.time().runtime().RunningAnimationCount() > 0)
        return;
    for (const Walkthrough& w : walkthroughs_) CheckAnswer(w);
    // Checked once and then dropped; a replay that reaches the press again lists it anew.
    walkthroughs_.clear();
}

// Looks for the result in two places on one row: under the question, placed from the grid's right
// edge, and in the closing statement, placed from its left edge.
void TeacherSoak::CheckAnswer(const Walkthrough& w)
{
    ++figures_.answersChecked;
    // The result of whichever operation the walkthrough had, despite the variable's name.
    const QString sum = QString::number(uf_Tarnby::ResultOf(w.op, w.N, w.M));
    const int L = int(sum.size());
    const double answerTop = (uf_Tarnby::FactsOf(w.op).topRow + 2) * w.B;
    const std::string question = Str(uf_Tarnby::QuestionText({w.N, w.M, w.op}));
    auto shownInBlue = [&](const QString& text, double x, double y) {
        for (platform::TControl* c : lesson_.main().paneCAL_Left->Controls()) {
            // The grid holds rectangles too; for those the cast gives null and the control is
            // passed over.
            auto* l = dynamic_cast<platform::TLabel*>(c);
            // Positions may differ by less than 0.01 and opacity must be above 0.99, so rounding
            // does not fail a label, but one still fading in does.
            if (l && l->Text() == text && std::abs(l->X() - x) < 0.01 && std::abs(l->Y() - y) < 0.01 &&
                l->Visible() && l->AbsoluteOpacity() > 0.99 && l->FontColor() == TAlphaColors::Blue)
                return true;
        }
        return false;
    };
    for (int k = 1; k <= L; ++k) {
        // Counts from the units: for 125, k = 1 looks for 5 one box from the right edge, and k = 3
        // for 1 three boxes from it.
        const QString digit = sum.mid(L - k, 1);
        if (!shownInBlue(digit, w.W - k * w.B, answerTop))
            Fail("after the walkthrough of " + question + " the answer row lacks a blue " + Str(digit) + " in column " + std::to_string(k));
        // Counts from the highest digit: for 125, k = 1 looks for 1 at three boxes from the left,
        // and k = 3 for 5 at five boxes.
        const QString closing = sum.mid(k - 1, 1);
        if (!shownInBlue(closing, (k + 2) * w.B, answerTop))
            Fail("after the walkthrough of " + question + " the answer statement lacks a blue " + Str(closing) + " in place " + std::to_string(k));
    }
}

}  // namespace tarnby::soak
