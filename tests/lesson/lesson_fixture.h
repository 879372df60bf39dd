#pragma once
// A lesson on virtual time for the lesson's tests, with helpers to find what
// stands on the grid.
#include "harness/lesson_harness.h"

#include <gtest/gtest.h>
#include <vector>

namespace tarnby::testing {

class LessonTest : public ::testing::Test {
protected:
    LessonHarness lesson{7};
    uf_Tarnby::TfMain& main() { return lesson.main(); }
    platform::TPanel* grid() { return lesson.main().paneCAL_Left; }

    std::vector<platform::TLabel*> LabelsOnGrid()
    {
        std::vector<platform::TLabel*> out;
        for (platform::TControl* c : lesson.main().paneCAL_Left->Controls())
            if (auto* l = dynamic_cast<platform::TLabel*>(c)) out.push_back(l);
        return out;
    }
    // Labels that a pupil can see: shown and not faded out.
    std::vector<platform::TLabel*> SeenLabels()
    {
        std::vector<platform::TLabel*> out;
        for (platform::TLabel* l : LabelsOnGrid())
            if (l->Visible() && l->Opacity() > 0.01) out.push_back(l);
        return out;
    }
    platform::TLabel* SeenAt(const QString& text, double x, double y)
    {
        for (platform::TLabel* l : SeenLabels())
            if (l->Text() == text && std::abs(l->X() - x) < 0.01 && std::abs(l->Y() - y) < 0.01) return l;
        return nullptr;
    }
    std::vector<platform::TRectangle*> SeenRectangles()
    {
        std::vector<platform::TRectangle*> out;
        for (platform::TControl* c : lesson.main().paneCAL_Left->Controls())
            if (auto* r = dynamic_cast<platform::TRectangle*>(c); r && r->Visible() && r->Opacity() > 0.01)
                out.push_back(r);
        return out;
    }

    // Presents N + M on the given digit count at the given speed and plays it
    // until the show-working button is back; returns when that was.
    void PlayQuestion(int digits, double speed, int N, int M)
    {
        lesson.Activate();
        lesson.ChooseDigits(digits);
        lesson.SetSpeed(speed);
        lesson.Present(N, M);
        ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    }
};

}  // namespace tarnby::testing
