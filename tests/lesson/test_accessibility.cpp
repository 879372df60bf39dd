// A screen reader or switch access sees the controls the window draws itself:
// each shown one with its role and name, pressable, the slider settable.
#include "lesson_fixture.h"
#include "lesson/player/progress_strip.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>
#include <map>

namespace tarnby::testing {
namespace {

// Works the window solely through Qt's accessibility interfaces and checks the effect on the
// lesson behind them. Children walks the window's interface and indexes what it finds by name, and
// Child repeats that walk on every call, so a lookup tells what is shown at that moment. The tests
// therefore look a control up again after a panel changes, or keep an old interface on purpose to
// see how it behaves afterwards. The constructor shows the window and activates the lesson before
// each test's body runs.
class AccessibilityTest : public LessonTest {
protected:
    AccessibilityTest()
    {
        main().Show();
        lesson.Activate();
    }

    // Qt keeps the interfaces in its own cache and owns them, so the tests hold plain pointers and
    // delete none.
    QAccessibleInterface* Window() { return QAccessible::queryAccessibleInterface(main().Window()); }
    // The window's described children by name (the first of each name).
    std::map<QString, QAccessibleInterface*> Children()
    {
        std::map<QString, QAccessibleInterface*> byName;
        QAccessibleInterface* window = Window();
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* c = window->child(i);
            // emplace leaves an entry that is already there alone; assigning through byName[...]
            // would keep the last of two equal names instead.
            byName.emplace(c->text(QAccessible::Name), c);
        }
        return byName;
    }
    // Null when no child bears exactly this name, which the tests also use as the sign that a
    // control is hidden.
    QAccessibleInterface* Child(const QString& name)
    {
        const auto children = Children();
        const auto found = children.find(name);
        return found == children.end() ? nullptr : found->second;
    }
};

TEST_F(AccessibilityTest, TheShownControlsAreTheWindowsChildrenWithTheirRolesAndNames)
{
    QAccessibleInterface* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);

    struct Expected {
        const char* name;
        QAccessible::Role role;
    };
    // The one-digit panel is shown at the start: its patterns, the digit
    // counts (labels used as buttons), the slider, the side buttons.
    for (const Expected& e : {Expected{"0", QAccessible::Button}, Expected{"1", QAccessible::Button},
                              Expected{"一位數", QAccessible::Button}, Expected{"五位數", QAccessible::Button},
                              Expected{"速度", QAccessible::Slider}, Expected{"自訂題目", QAccessible::Button},
                              Expected{"題組", QAccessible::Button}}) {
        QAccessibleInterface* c = Child(QString::fromUtf8(e.name));
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->role(), e.role) << e.name;
        // indexOfChild gives -1 for a stranger, so this and the parent check prove the link in
        // both directions.
        EXPECT_GE(window->indexOfChild(c), 0) << e.name;
        EXPECT_EQ(c->parent(), window) << e.name;
        // Where it is on the screen, for a switch to highlight.
        EXPECT_TRUE(main().Window()->geometry().contains(c->rect().center())) << e.name;
    }
    EXPECT_EQ(Child(QStringLiteral("0110")), nullptr) << "the four-digit panel is hidden";
    EXPECT_EQ(Child(QStringLiteral("展示計算過程")), nullptr) << "hidden until a question's reveal";
    EXPECT_EQ(Child(QStringLiteral("課堂進度")), nullptr) << "no question, no strip";
}

TEST_F(AccessibilityTest, ControlsArePressedAndTheSliderSetThroughTheirInterfaces)
{
    // A known value for the slider to report further down.
    lesson.SetSpeed(30);
    QAccessibleInterface* four = Child(QStringLiteral("四位數"));
    ASSERT_NE(four, nullptr);
    ASSERT_NE(four->actionInterface(), nullptr);
    EXPECT_TRUE(four->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    four->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The index counts from 0, so four digits give 3.
    EXPECT_EQ(main().DigitCountIndex(), 3);

    QAccessibleInterface* pattern = Child(QStringLiteral("0110"));
    ASSERT_NE(pattern, nullptr) << "the four-digit panel's buttons, once it is shown";
    EXPECT_EQ(Child(QStringLiteral("0")), nullptr) << "the one-digit panel's, hidden now";
    EXPECT_EQ(pattern->text(QAccessible::Description), QString::fromUtf8("十位、百位進位")) << "its tooltip";
    EXPECT_FALSE(pattern->state().pressed);
    pattern->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(lesson.player().HasQuestion());
    // The same interface as before the press: its state is read afresh at each call, not kept from
    // when it was looked up.
    EXPECT_TRUE(pattern->state().pressed) << "held in while its question is on the grid";

    // The button has no child until the reveal, so the lookup has to come after this wait.
    ASSERT_TRUE(lesson.WaitForShowWorkingButton());
    QAccessibleInterface* working = Child(QString::fromUtf8("展示計算過程"));
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->role(), QAccessible::Button);
    working->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(lesson.player().Record()->workingAt);

    QAccessibleInterface* strip = Child(QString::fromUtf8("課堂進度"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->role(), QAccessible::ProgressBar);

    QAccessibleInterface* slider = Child(QString::fromUtf8("速度"));
    ASSERT_NE(slider, nullptr);
    QAccessibleValueInterface* value = slider->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 30);
    EXPECT_EQ(value->minimumValue().toDouble(), main().tbTime_Scale->Min());
    EXPECT_EQ(value->maximumValue().toDouble(), main().tbTime_Scale->Max());
    value->setCurrentValue(100);
    EXPECT_EQ(main().tbTime_Scale->Value(), 100);
    // Past the maximum on purpose; the decrease below starts from the clamped value and so ends
    // exactly one under Max.
    value->setCurrentValue(1000);
    EXPECT_EQ(main().tbTime_Scale->Value(), main().tbTime_Scale->Max()) << "kept within its range";
    slider->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(main().tbTime_Scale->Value(), main().tbTime_Scale->Max() - 1);
}

TEST_F(AccessibilityTest, AControlHiddenSinceItWasDescribedIsNoLongerReached)
{
    QAccessibleInterface* one = Child(QStringLiteral("1"));
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(one->isValid());
    lesson.ChooseDigits(2);  // the one-digit panel goes
    EXPECT_FALSE(one->isValid());
    EXPECT_TRUE(one->text(QAccessible::Name).isEmpty());
    // The hidden control must still hand out an action interface, since it is dereferenced here.
    one->actionInterface()->doAction(QAccessibleActionInterface::pressAction());  // nothing, no crash
    // No question was presented earlier in this test, so one here could only have come from the
    // press on the hidden button.
    EXPECT_FALSE(lesson.player().HasQuestion());
    // A press where a control stands finds it there.
    QAccessibleInterface* two = Child(QString::fromUtf8("二位數"));
    ASSERT_NE(two, nullptr);
    // childAt takes screen coordinates, as rect gives them. Comparing pointers also requires the
    // window to hand out the same interface for a control each time.
    EXPECT_EQ(Window()->childAt(two->rect().center().x(), two->rect().center().y()), two);
}

}  // namespace
}  // namespace tarnby::testing
