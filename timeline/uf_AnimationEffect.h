#pragma once
// The animation timeline: one table of jobs, each a visual step prepared in
// advance (a hidden label, a disabled animation or glow) with a start time on a
// shared schedule. The step timer carries out every job whose time has passed;
// the platform runs the enabled animations by itself.
//
// The job table is a set of unit-level globals that the lesson reads directly
// (Animation_JobCounter, Animation_Label, ...). Job numbers run from 1 to
// maxAnimationJob; slot 0 is never used.
#include "platform/platform.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace uf_AnimationEffect {

using namespace platform;

using TNbrArray = std::vector<double>;

inline constexpr int maxAnimationJob = 4096;
inline constexpr double DaySecond = 86400.0;
inline constexpr int StepInterval = 5;  // ms

inline constexpr int Animation_JobType_isLabel = 101;
inline constexpr int Animation_JobType_isHideLabel = 102;
inline constexpr int Animation_JobType_isRectangle = 201;
inline constexpr int Animation_JobType_isHideRectangle = 202;
inline constexpr int Animation_JobType_isMoveX = 203;
inline constexpr int Animation_JobType_isMoveY = 204;
inline constexpr int Animation_JobType_isChangeLabelColor = 205;
inline constexpr int Animation_JobType_isChangeLabelSize = 206;
inline constexpr int Animation_JobType_isRotate = 207;
inline constexpr int Animation_JobType_isCreateGlowEffect = 208;
inline constexpr int Animation_JobType_isHideGlowEffect = 209;

inline const QString SignPlus = QStringLiteral("+");
inline const QString SignMinus = QString(QChar(0x2212));  // the minus sign, as wide as "+"
inline const QString SignMultiple = QStringLiteral("x");
inline const QString SignDivision = QString(QChar(0x00F7));

// The rule under a column form's rows: px thick, its top this many px above
// the grid line it rules.
inline constexpr double kColumnRuleHeight = 2;
inline constexpr double kColumnRuleRise = 0.5;

template <class T>
using TJobColumn = std::array<T, maxAnimationJob + 1>;

// The job table.
inline int Animation_JobCounter = 0;
inline TNbrArray Animation_Job;  // pending job numbers, in recording order
inline TJobColumn<int> Animation_JobType{};
inline TJobColumn<double> Animation_JobStart{};
inline TJobColumn<TControl*> Animation_JobParent{};
inline TJobColumn<TLabel*> Animation_Label{};
inline TJobColumn<TRectangle*> Animation_Rectangle{};
inline TJobColumn<TFloatAnimation*> Animation_FontSize{};
inline TJobColumn<TFloatAnimation*> Animation_Opacity{};
inline TJobColumn<TFloatAnimation*> Animation_MoveX{};
inline TJobColumn<TFloatAnimation*> Animation_MoveY{};
inline TJobColumn<TFloatAnimation*> Animation_Hide{};
inline TJobColumn<TAlphaColor> Animation_LabelColor{};
inline TJobColumn<TFloatAnimation*> Animation_Rotate{};
inline TJobColumn<TGlowEffect*> Animation_GlowEffect{};
inline TJobColumn<int> Animation_ReferenceNbr{};

// The side of one grid cell in pixels; written by the lesson's digit-count options.
inline int BoxSize = 0;

enum TAnimationType {
    isFontSizeAnimation = 1, isOpacityAnimation, isMoveXAnimation, isMoveYAnimation, isChangeLabelColor,
    isChangeLabelSize, isHideLabel, isRotate, isCreateGlowEffect, isHideGlowEffect,
};

// One entry of Create_Label_Animations' list. The target value is a union in
// spirit; here each member has its own field, and AnimationType says which is read.
struct TAnimationRecord {
    double aStart = 0;
    double aDuration = 0;
    TAnimationType AnimationType = isFontSizeAnimation;
    double aFontSize = 0, aStopValue = 0, aStopX = 0, aStopY = 0;
    TAlphaColor aFontColor = 0;
    double aStopSize = 0, aAngle = 0;
    TAlphaColor aGlowColor = 0;
    TGlowEffect* aGlowEffect = nullptr;
};

class TfAnimation : public TForm {
public:
    explicit TfAnimation(TComponent* owner);
    ~TfAnimation() override;

    TTimer* timStepByStep;
    double JobSchedule_StartTime = 0;  // schedule cursor, unscaled seconds
    double time_Scale = 0;             // 0 until the first Reset
    // Unset by default: when set, the step calls it with each job's number just
    // before carrying the job out (for checks and measurements from outside).
    std::function<void(int job)> OnJobCarriedOut;

    // Job table and clock (job_table.cpp).
    void Reset();
    void Start();
    void AddJobScheduleTime(double aTime);
    void StartAndDurationInScale(double& aStart, double& aDuration) const;
    void timStepByStepTimer(TObject* Sender);
    // Until when the step's beats would carry out nothing (a replay passes
    // over them); nothing when the next beat may already act.
    std::optional<Nanoseconds> StepQuietUntil() const;
    // Finishes the jobs numbered up to lastJob now, as if their time had
    // passed: the pending ones are carried out and every animation of theirs
    // stands at its end. Later jobs keep their moments. A lesson waiting
    // between two parts that overlap on the schedule shows the first one
    // complete this way, and nothing of the next.
    void FinishJobsThrough(int lastJob);
    double Animation_StartTime() const { return animationStartTime_; }

    // An operation that records one job (or a job and the fade-out that
    // follows it) returns that job's number, or 0 when it recorded nothing (no
    // target, a full table, a start infinitely far). Operations that record a
    // job per character return nothing.

    // Label jobs (label_jobs.cpp).
    int Create_Label_Animation(TControl* Sender, double aLeft, double aTop, double aStart, double aDuration,
                               const QString& aChar, const QString& aFontName, double aFontSize,
                               TAlphaColor aFontColor, double aWidth, double aHeight, TTextAlign aHorzAlign,
                               TTextAlign aVertAlign);
    int Create_Label_Animation_And_Hide(TControl* Sender, double aLeft, double aTop, double aStart,
                                        double aDuration, double aHideStart, double aHideDuration,
                                        const QString& aChar, const QString& aFontName, double aFontSize,
                                        TAlphaColor aFontColor, double aWidth, double aHeight,
                                        TTextAlign aHorzAlign, TTextAlign aVertAlign);
    int Create_Label_Animation_Right(TControl* Sender, double aLeft, double aTop, double aStart, double aDuration,
                                     const QString& aChar, const QString& aFontName, double aFontSize,
                                     TAlphaColor aFontColor, double aWidth, double aHeight,
                                     TTextAlign aHorzAlign, TTextAlign aVertAlign);
    void Create_Label_Animation_Vertical(TControl* Sender, double aLeft, double aTop, double aStart,
                                         double aDuration, const QString& aText, const QString& aFontName,
                                         double aFontSize, TAlphaColor aFontColor, double aWidth, double aHeight,
                                         TTextAlign aHorzAlign, TTextAlign aVertAlign);
    void Create_Label_Animation_Horizontal(TControl* Sender, double aLeft, double aTop, double aStart,
                                           double aDuration, const QString& aText, const QString& aFontName,
                                           double aFontSize, TAlphaColor aFontColor, double aWidth,
                                           double aHeight, TTextAlign aHorzAlign, TTextAlign aVertAlign);
    void Create_Label_Animation_Vertical_And_Hide(TControl* Sender, double aLeft, double aTop, double aStart,
                                                  double aDuration, double aHideStart, double aHideDuration,
                                                  const QString& aText, const QString& aFontName,
                                                  double aFontSize, TAlphaColor aFontColor, double aWidth,
                                                  double aHeight, TTextAlign aHorzAlign, TTextAlign aVertAlign);
    void Create_Label_Animation_Horizontal_And_Hide(TControl* Sender, double aLeft, double aTop, double aStart,
                                                    double aDuration, double aHideStart, double aHideDuration,
                                                    const QString& aText, const QString& aFontName,
                                                    double aFontSize, TAlphaColor aFontColor, double aWidth,
                                                    double aHeight, TTextAlign aHorzAlign,
                                                    TTextAlign aVertAlign);
    int Create_Label_Animations(TControl* Sender, double aLeft, double aTop, double aWidth, double aHeight,
                                const QString& aChar, const QString& aFontName, double aFontSize,
                                TAlphaColor aFontColor, double aStart, double aDuration, TTextAlign aHorzAlign,
                                TTextAlign aVertAlign, const std::vector<TAnimationRecord>& aAnimationSets);

    // Effect jobs on existing controls (effect_jobs.cpp).
    int MoveXY_ExistLabelAnimation(TControl* T, double aLeft, double aTop, double aStart, double aDuration);
    int ChangeLabelColor(TControl* T, TAlphaColor aFontColor, double aStart, double aDuration);
    int ChangeLabelSize(TControl* T, double aFontSize, double aStart, double aDuration);
    int Hide_Label_Animation(TControl* T, double aStart, double aDuration);
    int Rotate_Animation(TControl* T, double aRotateAngle, double aStart, double aDuration);
    int AddGlowEffect(TControl* T, TAlphaColor aGlowColor, double aStart, double aDuration);
    int HideGlowEffect(int zz, double aStart);
    int Create_Rectangle_Animation(TControl* Sender, double aLeft, double aTop, double aStart, double aDuration,
                                   TAlphaColor aColor, double aWidth, double aHeight);
    int Create_Rectangle_Animation_And_Hide(TControl* Sender, double aLeft, double aTop, double aStart,
                                            double aDuration, double aHideStart, double aHideDuration,
                                            const QString& aChar, const QString& aFontName, double aFontSize,
                                            TAlphaColor aFontColor, double aWidth, double aHeight,
                                            TTextAlign aHorzAlign, TTextAlign aVertAlign);

    // Formula builders (formula_jobs.cpp): two numbers and the sign between them.
    void Create_Formula_Animation(TControl* Sender, double aLeft, double aTop, double aStart, double aDuration,
                                  const TNbrArray& aNbr, const QString& aFontName, double aFontSize,
                                  TAlphaColor aFontColor, const QString& sign);
    void Create_MultipleFormula_Animation(TControl* Sender, double aLeft, double aTop, double aStart,
                                          double aDuration, const TNbrArray& aNbr, const QString& aFontName,
                                          double aFontSize, TAlphaColor aFontColor, double aWidth, double aHeight,
                                          TTextAlign aHorzAlign, TTextAlign aVertAlign);
    void Create_DivisionFormula_Animation(TControl* Sender, double aLeft, double aTop, double aStart,
                                          double aDuration, const TNbrArray& aNbr, const QString& aFontName,
                                          double aFontSize, TAlphaColor aFontColor, double aWidth, double aHeight,
                                          TTextAlign aHorzAlign, TTextAlign aVertAlign);

    // Horizontal-to-vertical transform (transform_jobs.cpp) of a formula with
    // the sign and the answer (which sets the column form's width). The first
    // number goes to aNewTop; the sign, the second number and the rule to the
    // rows under `rowsTop` (a column form may keep a row above its first number).
    void Formula_Horizontal_TransformTo_Vertical(TControl* Sender, double aLeft, double aTop, double aNewTop,
                                                 double aWidth, const QString& aFontName, double aFontSize,
                                                 const TNbrArray& aNbr, const QString& sign, double answer,
                                                 double rowsTop = 0);
    void Formula_Multiple_Horizontal_TransformTo_Vertical(TControl* Sender, double aLeft, double aTop,
                                                          double aNewLeft, double aNewTop, double aWidth,
                                                          double aStart, double aDuration,
                                                          const QString& aFontName, double aFontSize,
                                                          const TNbrArray& aNbr);

private:
    // Recording steps 1-4: a new job number with its type and scaled start, or 0
    // when the table is full or the scaled start is infinitely far (nothing is
    // then recorded or created).
    int RecordJob(int jobType, double& aStart, double& aDuration);
    void CarryOut(int job);
    // The first number goes to aNewTop; the sign, the second number and the
    // rule to the rows under `rowsTop`.
    void TransformToVertical(TControl* Sender, double aLeft, double aTop, double aNewTop, double aWidth,
                             const QString& aFontName, double aFontSize, const TNbrArray& aNbr,
                             const QString& sign, double answer, double rowsTop = 0);

    double animationStartTime_ = 0;  // days, as Now gives them
    Nanoseconds startStamp_ = 0;     // the same moment on the monotonic clock
};

// The text of a number in general format: shortest form, up to 15 significant digits.
QString NumberText(double value);

}  // namespace uf_AnimationEffect
