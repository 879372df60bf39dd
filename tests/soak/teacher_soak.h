#pragma once
// A seeded run of random teacher actions on a whole lesson on virtual time,
// with the lesson's invariants checked after every action. The same seed and
// count always give the same run, so a failure names what reproduces it.
#include "harness/lesson_harness.h"

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace tarnby::soak {

struct SoakFigures {
    long long actions = 0;
    long long questions = 0;           // presses that started a question
    long long walkthroughs = 0;        // show-working presses that recorded a walkthrough
    long long answersChecked = 0;      // finished walkthroughs whose answer was checked on the board
    long long jobsCarriedOut = 0;
    long long quietChecks = 0;         // waits after which the lesson had nothing left to do
    long long seeks = 0;               // Next, Back, Home and jumps that rebuilt the lesson
    long long pauses = 0;
    long long practiceChecks = 0;      // answers a random pupil checked in the pupils' turn
    double virtualSeconds = 0;
};

class TeacherSoak {
public:
    explicit TeacherSoak(std::uint32_t seed);
    ~TeacherSoak();

    // Runs up to this many actions; stops at the first broken invariant.
    void Run(long long actions);
    bool Failed() const { return !failure_.empty(); }
    // The first broken invariant, with the seed, the action's number and the
    // actions that led to it.
    std::string Failure() const;
    const SoakFigures& Figures() const { return figures_; }

private:
    struct Walkthrough {
        int N, M;
        double B, W;
        int firstJob, lastJob;
        uf_Tarnby::TOperation op;
    };
    // Replay: the lesson player rebuilt the question, or may have made its
    // recorded show-working press again while time passed.
    enum class Kind { Press, ShowWorking, Wait, NewDigitCount, Replay, Other };

    Kind Act();
    Kind ActOnPlayer(int roll);
    // The pupils' turn: begun now and then, and a random pupil at the board.
    Kind ActOnPractice();
    void StartAnySet();
    void PasteIntoTheSetWindow();
    bool Covered();
    void PressKey(const std::string& key);
    // A wait during which the player makes the recorded show-working press again.
    bool WorkingPressAhead();
    // After a rebuild: what the board holds again.
    void TakeReplayedLesson();
    // False when the button's pattern is not one the lesson's operation draws
    // (another operation's hidden panel): nothing is presented then.
    bool PressAnyPattern();
    void WaitShort();
    void WaitMedium();
    void WaitUntilQuiet();

    void Fail(const std::string& what);
    void Note(const std::string& action);
    // Observer of the step: each job it carries out.
    void JobCarriedOut(int job);

    // Invariants, after every action.
    void CheckAfter(Kind kind, int counterBefore, const std::vector<int>& pendingBefore);
    void CheckTable();
    void CheckGridOwnership();
    void CheckWindowOutsideGrid();
    void CheckFinishedWalkthroughs();
    void CheckAnswer(const Walkthrough& w);
    std::vector<int> Pending() const;

    std::uint32_t seed_;
    std::mt19937_64 random_;
    LessonHarness lesson_;
    long long action_ = 0;
    std::deque<std::string> recent_;
    std::string failure_;

    // The pending jobs as the soak expects them: the step may only carry out
    // one of these, each once.
    std::vector<int> expectedPending_;
    std::vector<const void*> gridObjects_;  // sorted; made again for each action
    bool gridObjectsFresh_ = false;
    std::vector<Walkthrough> walkthroughs_;  // of the current numbering, not yet checked
    std::size_t componentsOutsideGrid_ = 0;
    bool rebuilding_ = false;  // jobs are carried out of a numbering made during the action
    SoakFigures figures_;
};

}  // namespace tarnby::soak
