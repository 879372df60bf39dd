#pragma once
// The pupil's writing on the exercise-book grid in the pupils' turn: the
// answer's digits in the answer row, the cell the next digit goes in, the
// carry marks in their small places, a gentle mark on the first wrong
// column, a word under the answer, and at a run's end the summary card.
// It lies over the grid and only draws: the carry places take the taps.
#include "practice_answer.h"
#include "lesson/window/uf_Tarnby.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace uf_Tarnby {

class PracticeSheet final : public TControl {
public:
    explicit PracticeSheet(TfMain& main);

    // What the sheet shows of an answer.
    enum class Look { Writing, Right, Wrong };
    // The answer written (nothing: the sheet is bare), and how it looks.
    void Show(const PracticeAnswer* answer, Look look, std::optional<int> wrongColumn = std::nullopt);
    Look Shown() const { return look_; }
    std::optional<int> WrongColumn() const { return wrongColumn_; }
    // A word under the answer row (praise, a gentle nudge); empty for none.
    void SetWord(const QString& word);
    const QString& Word() const { return word_; }
    // Where the word stands in the sheet, under the answer row (empty when none).
    QRectF WordBox() const;

    // The run's end: a card of lines over the grid (the first line its title);
    // empty takes it away.
    void SetCard(std::vector<QString> lines);
    const std::vector<QString>& Card() const { return card_; }

    // Lies over the grid again (the digit count, and so the grid, changed).
    void Place();
    // Told when a carry place is tapped (1 the tens ...).
    std::function<void(int column)> onCarryTapped;

    // Where a column's answer cell and carry place lie, in the sheet.
    QRectF AnswerCell(int column) const;
    QRectF CarryPlace(int column) const;

    void Paint(QPainter& painter) override;

private:
    class CarryTarget;
    void MakeCarryTargets();
    void PaintAnswer(QPainter& painter) const;
    void PaintWord(QPainter& painter) const;
    double WordSize() const;
    void PaintCard(QPainter& painter) const;

    TfMain& main_;
    const PracticeAnswer* answer_ = nullptr;
    Look look_ = Look::Writing;
    std::optional<int> wrongColumn_;
    QString word_;
    std::vector<QString> card_;
    std::vector<CarryTarget*> carryTargets_;
};

}  // namespace uf_Tarnby
