#pragma once
// A multiplication presented on the real window and its walkthrough played
// on virtual time, stop by stop as step-by-step plays it, with what a pupil
// reads on the grid at each stop.
#include "lesson/lesson_fixture.h"
#include "lesson/multiplication/multiplication_layout.h"
#include "lesson/multiplication/multiplication_lesson.h"
#include "lesson/player/lesson_player.h"

#include <QDir>
#include <QImage>
#include <algorithm>
#include <functional>
#include <map>

namespace tarnby::testing {

class MultiplicationWalk : public LessonTest {
protected:
    double B = 0, W = 0;
    int columns = 0;  // the column form's width

    // Presents a × b on the grid of `digits` digits, at the speed the
    // slider's initial value gives unless told, and presses for the working.
    void Walk(int digits, int a, int b, double speed = 100)
    {
        lesson.Activate();
        lesson.ChooseDigits(digits);
        lesson.SetSpeed(speed);
        ASSERT_TRUE(uf_Tarnby::PresentMultiplication(main(), grid(), a, b)) << a << "×" << b;
        ASSERT_TRUE(lesson.WaitForShowWorkingButton());
        main().ShowCalculation(nullptr);
        B = uf_AnimationEffect::BoxSize;
        W = grid()->Width();
        columns = uf_Tarnby::multiplication_layout::ColumnsOf(a, b);
    }
    // Plays on to the next stop and waits there; false when none came.
    bool PlayToNextStop()
    {
        LessonPlayer& player = lesson.player();
        player.SetStepMode(true);
        if (player.WaitingAtStop()) player.Next();
        for (int i = 0; i < 100000 && !player.WaitingAtStop(); ++i) lesson.AdvanceBy(0.05);
        return player.WaitingAtStop();
    }
    // The walkthrough's stops, the units column of the first row first.
    std::size_t StopCount() { return main().WalkthroughPhases.columnEnds.size(); }
    void PlayToEnd()
    {
        lesson.player().SetStepMode(false);
        lesson.AdvanceLessonTo(lesson.player().Length());
        lesson.AdvanceBy(1);
    }
    double X(int k) const { return W - k * B; }  // k = 1 the units

    // A grid row as written: full-size blue digits, the leftmost column first.
    std::string RowText(int row)
    {
        std::string out;
        for (int k = columns; k >= 1; --k) {
            platform::TLabel* digit = nullptr;
            for (platform::TLabel* l : SeenLabels())
                if (std::abs(l->X() - X(k)) < 0.01 && std::abs(l->Y() - row * B) < 0.01 &&
                    l->FontSize() == main().nfSize && l->FontColor() == uf_Tarnby::TAlphaColors::Blue)
                    digit = l;
            out += digit ? digit->Text().toStdString() : std::string(".");
        }
        return out;
    }
    // Where the mark carried out of column k on a row stands.
    QPointF MarkAt(int k, int row) const
    {
        return {W - (k + 0.5) * B, (row - uf_Tarnby::multiplication_layout::kCarryMarkRise) * B};
    }
    // The marks of a row in a colour, "4@1 2@2".
    std::string Marks(int row, platform::TAlphaColor color)
    {
        std::string out;
        for (const auto& [k, mark] : MarksOf(row))
            if (mark->FontColor() == color) out += (out.empty() ? "" : " ") + mark->Text().toStdString() + '@' + std::to_string(k);
        return out;
    }
    // Every mark of a row, by the column it is carried out of.
    std::multimap<int, platform::TLabel*> MarksOf(int row)
    {
        std::multimap<int, platform::TLabel*> out;
        for (int k = 1; k <= columns; ++k)
            for (platform::TLabel* l : SeenLabels()) {
                const QPointF at = MarkAt(k, row);
                if (std::abs(l->X() - at.x()) < 0.01 && std::abs(l->Y() - at.y()) < 0.01 &&
                    l->FontSize() == main().nfSize / 2)
                    out.emplace(k, l);
            }
        return out;
    }
    // The working held at stop `stop`: its labels line by line, left to right.
    std::string Working(std::size_t stop)
    {
        std::map<long, std::map<long, std::string>> lines;  // top, left -> text
        for (int z : main().WalkthroughPhases.columnWorking.at(stop)) {
            auto* label = dynamic_cast<platform::TLabel*>(uf_AnimationEffect::Animation_JobParent[z]);
            if (!label || !label->Visible() || label->Opacity() < 0.99) continue;
            lines[std::lround(label->Y())][std::lround(label->X() * 100)] += label->Text().toStdString();
        }
        std::string out;
        for (const auto& [top, line] : lines) {
            if (!out.empty()) out += " / ";
            for (const auto& [left, text] : line) out += text;
        }
        return out;
    }

    // The picture, kept in TARNBY_PICTURES when it names a folder.
    QImage Picture(const QString& name)
    {
        const QImage picture = lesson.Render();
        const QString folder = qEnvironmentVariable("TARNBY_PICTURES");
        if (!folder.isEmpty() && QDir(folder).exists()) picture.save(QDir(folder).filePath(name + ".png"));
        return picture;
    }
    // A box of the grid in the window's picture.
    QRect InPicture(QRectF onGrid)
    {
        QPointF at(grid()->X(), grid()->Y());
        for (const platform::TControl* p = grid()->Parent(); p && p != &main(); p = p->Parent())
            at += {p->X(), p->Y()};
        return main().WindowTransform().mapRect(onGrid.translated(at)).toAlignedRect();
    }
};

}  // namespace tarnby::testing
