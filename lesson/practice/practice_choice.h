#pragma once
// 「學生練習」: what the pupils practise. Questions of one carry pattern of
// the digit count in force (how many), the set in the set window, or a
// diagnostic test (of which operation, how many digits). 開始 hands the choice
// over.
#include "lesson/column_method/operation.h"
#include "lesson/interface/window_texts.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace tarnby {

class PracticeChoice final : public QDialog {
public:
    enum class Source { Pattern, Set, Diagnostic };
    struct Choice {
        Source source = Source::Pattern;
        QString pattern;
        int count = 0;   // questions of the pattern
        int digits = 0;  // of the diagnostic test
        uf_Tarnby::TOperation operation;  // of the diagnostic test
    };
    static constexpr int kDefaultCount = 10;

    explicit PracticeChoice(QWidget* parent = nullptr);

    // The patterns of the digit count in force (the one in force first
    // chosen) in the lesson's operation, and how many questions the set window
    // holds (0: none offered); the test first of the lesson's digits and operation.
    void Offer(const QStringList& patterns, const QString& current, int setQuestions, int digits,
               uf_Tarnby::TOperation op = {});
    Choice Chosen() const;
    std::function<void(const Choice&)> onStart;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetCounts();  // the spin boxes' units, the test's size and operations' names, the patterns' word
    uf_Tarnby::TOperation TestOperation() const;
    WindowTexts texts_{"PracticeChoice"};
    QRadioButton* byPattern_;
    QRadioButton* bySet_;
    QRadioButton* byTest_;
    QComboBox* pattern_;
    QSpinBox* count_;
    QComboBox* testOperation_;
    QSpinBox* testDigits_;
    QLabel* testSize_;
    uf_Tarnby::TOperation op_;
};

}  // namespace tarnby
