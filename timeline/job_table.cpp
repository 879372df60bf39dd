// The job table, the schedule cursor, the clock and the step.
#include "uf_AnimationEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace uf_AnimationEffect {

TfAnimation::TfAnimation(TComponent* owner) : TForm(owner), timStepByStep(new TTimer(this))
{
    timStepByStep->SetEnabled(false);
    timStepByStep->SetInterval(StepInterval);
    timStepByStep->SetTag(-1);
    timStepByStep->SetOnTimer([this](TObject* Sender) { timStepByStepTimer(Sender); });
    timStepByStep->QuietUntil = [this] { return StepQuietUntil(); };
    // The table is the unit's, but it only ever describes this form's jobs:
    // it starts empty, and ends empty, with the form.
    Animation_JobCounter = 0;
    Animation_Job.clear();
}

TfAnimation::~TfAnimation()
{
    Animation_JobCounter = 0;
    Animation_Job.clear();
}

void TfAnimation::Reset()
{
    Animation_JobCounter = 0;
    JobSchedule_StartTime = 0;
    time_Scale = 1.0;
    // The controls of the pending jobs are about to be freed (or already are):
    // nothing recorded before a reset may run after it.
    Animation_Job.clear();
}

void TfAnimation::Start()
{
    animationStartTime_ = runtime().clock().Now();
    startStamp_ = runtime().Elapsed();
    timStepByStep->SetTag(1);
    timStepByStep->SetEnabled(true);
}

void TfAnimation::AddJobScheduleTime(double aTime)
{
    // Every later job starts from the cursor: a step that is not a number, or
    // that carries the cursor beyond every number, would spoil all of them.
    const double next = JobSchedule_StartTime + aTime;
    if (std::isfinite(next)) JobSchedule_StartTime = next;
}

void TfAnimation::StartAndDurationInScale(double& aStart, double& aDuration) const
{
    aStart *= time_Scale;
    aDuration *= time_Scale;
}

int TfAnimation::RecordJob(int jobType, double& aStart, double& aDuration)
{
    // A full table records nothing more until the next Reset.
    if (Animation_JobCounter >= maxAnimationJob) return 0;
    StartAndDurationInScale(aStart, aDuration);
    // A start that is not a number would never come due and keep the step
    // timer running for ever; such a job comes due at once instead.
    if (std::isnan(aStart)) aStart = -INFINITY;
    // A start at infinity is never due either: it is refused, and the job's
    // objects are not made.
    if (aStart == INFINITY) return 0;
    const int z = ++Animation_JobCounter;
    Animation_Job.push_back(z);
    Animation_JobType[z] = jobType;
    Animation_JobStart[z] = aStart;
    // A slot keeps nothing from an earlier numbering: the step must never reach
    // an object that this job did not make (it may be long freed).
    Animation_JobParent[z] = nullptr;
    Animation_Label[z] = nullptr;
    Animation_Rectangle[z] = nullptr;
    Animation_FontSize[z] = nullptr;
    Animation_Opacity[z] = nullptr;
    Animation_MoveX[z] = nullptr;
    Animation_MoveY[z] = nullptr;
    Animation_Hide[z] = nullptr;
    Animation_Rotate[z] = nullptr;
    Animation_GlowEffect[z] = nullptr;
    Animation_ReferenceNbr[z] = 0;
    return z;
}

namespace {
void Enable(TFloatAnimation* a)
{
    if (a) a->SetEnabled(true);
}
}  // namespace

void TfAnimation::CarryOut(int j)
{
    switch (Animation_JobType[j]) {
    case Animation_JobType_isLabel:
        if (Animation_Label[j]) Animation_Label[j]->SetVisible(true);
        Enable(Animation_FontSize[j]);
        Enable(Animation_Opacity[j]);
        // Only Create_Label_Animations fills these for a label job.
        Enable(Animation_MoveX[j]);
        Enable(Animation_MoveY[j]);
        break;
    case Animation_JobType_isHideLabel:
    case Animation_JobType_isHideRectangle: Enable(Animation_Hide[j]); break;
    case Animation_JobType_isRectangle:
        if (Animation_Rectangle[j]) Animation_Rectangle[j]->SetVisible(true);
        Enable(Animation_Opacity[j]);
        break;
    case Animation_JobType_isMoveX: Enable(Animation_MoveX[j]); break;
    case Animation_JobType_isMoveY: Enable(Animation_MoveY[j]); break;
    case Animation_JobType_isChangeLabelColor:
        if (auto* label = dynamic_cast<TLabel*>(Animation_JobParent[j]))
            label->SetFontColor(Animation_LabelColor[j]);
        break;
    case Animation_JobType_isChangeLabelSize: Enable(Animation_FontSize[j]); break;
    case Animation_JobType_isRotate: Enable(Animation_Rotate[j]); break;
    case Animation_JobType_isCreateGlowEffect:
        if (Animation_GlowEffect[j]) Animation_GlowEffect[j]->SetEnabled(true);
        break;
    case Animation_JobType_isHideGlowEffect: {
        // Only a glow job of the present numbering can be switched off.
        const int zz = Animation_ReferenceNbr[j];
        if (zz >= 1 && zz <= Animation_JobCounter && Animation_GlowEffect[zz])
            Animation_GlowEffect[zz]->SetEnabled(false);
        break;
    }
    default: break;
    }
}

void TfAnimation::timStepByStepTimer(TObject*)
{
    if (Animation_Job.empty()) {
        timStepByStep->SetEnabled(false);
        timStepByStep->SetTag(0);
        return;
    }
    // Elapsed time comes from the monotonic clock, so changing the computer's
    // wall clock during a lesson neither freezes nor rushes the schedule.
    const double PassTime_Second = ToSeconds(runtime().Elapsed() - startStamp_);
    TNbrArray CurrentJob;
    TNbrArray RemainJob;
    RemainJob.reserve(Animation_Job.size());
    for (double entry : Animation_Job) {
        const long aJobCode = std::lround(entry);
        if (aJobCode < 1 || aJobCode > maxAnimationJob) continue;  // not a job: dropped
        if (Animation_JobStart[aJobCode] < PassTime_Second)
            CurrentJob.push_back(entry);
        else
            RemainJob.push_back(entry);
    }
    Animation_Job = std::move(RemainJob);
    for (double entry : CurrentJob) {
        const int job = int(std::lround(entry));
        if (OnJobCarriedOut) OnJobCarriedOut(job);
        CarryOut(job);
    }
}

void TfAnimation::FinishJobsThrough(int lastJob)
{
    lastJob = std::min(lastJob, Animation_JobCounter);
    TNbrArray due;
    TNbrArray later;
    later.reserve(Animation_Job.size());
    for (double entry : Animation_Job) {
        const long aJobCode = std::lround(entry);
        (aJobCode >= 1 && aJobCode <= lastJob ? due : later).push_back(entry);
    }
    Animation_Job = std::move(later);
    for (double entry : due) {
        const int job = int(std::lround(entry));
        if (OnJobCarriedOut) OnJobCarriedOut(job);
        CarryOut(job);
    }
    for (int j = 1; j <= lastJob; ++j)
        for (TFloatAnimation* a : {Animation_FontSize[j], Animation_Opacity[j], Animation_MoveX[j], Animation_MoveY[j],
                                   Animation_Hide[j], Animation_Rotate[j]})
            if (a && a->Running()) a->Advance(a->EndsAt());
}

std::optional<Nanoseconds> TfAnimation::StepQuietUntil() const
{
    // An empty list stops the step, and an entry that is no job is dropped:
    // the next beat acts.
    if (Animation_Job.empty()) return std::nullopt;
    double earliest = INFINITY;
    for (double entry : Animation_Job) {
        const long aJobCode = std::lround(entry);
        if (aJobCode < 1 || aJobCode > maxAnimationJob) return std::nullopt;
        earliest = std::min(earliest, Animation_JobStart[aJobCode]);
    }
    if (earliest == -INFINITY) return std::nullopt;
    // A job is carried out at the first beat after its start. A microsecond
    // early against rounding: a beat that finds nothing due only looks.
    return startStamp_ + FromSeconds(earliest) - kNanosPerMilli / 1000;
}

QString NumberText(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return QString::fromLatin1(buffer);
}

}  // namespace uf_AnimationEffect
