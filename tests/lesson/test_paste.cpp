// Pasting into the program's text boxes, whatever the clipboard holds.
#include "lesson_fixture.h"

#include "lesson/marking/marking_dialog.h"
#include "lesson/own_questions/own_questions.h"
#include "lesson/own_questions/question_entry_dialog.h"
#include "lesson/own_questions/question_set_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

namespace tarnby {
namespace {

QString TextOf(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

// Every box of a window that takes typed text: its one-line fields (those of
// its number boxes among them) and its boxes of several lines.
std::vector<QWidget*> TextBoxes(QWidget& window)
{
    std::vector<QWidget*> boxes;
    for (QLineEdit* line : window.findChildren<QLineEdit*>()) boxes.push_back(line);
    for (QPlainTextEdit* text : window.findChildren<QPlainTextEdit*>()) boxes.push_back(text);
    return boxes;
}

class Paste : public testing::LessonTest {
protected:
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // The windows of the lesson that have text boxes, as the teacher opens them.
    std::vector<QWidget*> Windows()
    {
        return {&lesson.ownQuestions().Sets(), &lesson.ownQuestions().Entry(), &lesson.marking().Dialog(),
                &lesson.practice().Choice()};
    }
};

// With no program owning the clipboard (a fresh login, or the program copied
// from has closed), X11 gives a clipboard of no formats at all: Ctrl+V,
// Shift+Insert or a middle click pastes nothing and the typed text stays.
TEST_F(Paste, AnEmptyClipboardPastesNothingAnywhere)
{
    lesson.Activate();
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    int boxes = 0;
    for (QWidget* window : Windows()) {
        window->show();
        for (QWidget* box : TextBoxes(*window)) {
            SCOPED_TRACE(window->metaObject()->className() + std::string(" ") + box->metaObject()->className());
            const QString before = TextOf(box);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            if (auto* text = qobject_cast<QPlainTextEdit*>(box))
                QTest::mouseClick(text->viewport(), Qt::MiddleButton);
            EXPECT_EQ(TextOf(box), before);
            ++boxes;
        }
        window->hide();
    }
    EXPECT_GE(boxes, 6) << "the set's text, patterns and seed, the two addends, the pupil's name";
}

TEST_F(Paste, TextOnTheClipboardIsPastedAsBefore)
{
    QuestionSetDialog& sets = lesson.ownQuestions().Sets();
    sets.show();
    sets.TextField()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("58+67\n305+96"));
    sets.TextField()->setFocus();
    QTest::keyClick(sets.TextField(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sets.TextField()->toPlainText(), QStringLiteral("58+67\n305+96"));
    sets.hide();
}

}  // namespace
}  // namespace tarnby
