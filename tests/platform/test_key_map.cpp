// The window's keys: a table of rows, answered before whichever control has
// the keyboard focus, one action per press.
#include "platform/key_map.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using platform::KeyMapFilter;
using platform::TKeyMap;

TEST(KeyMap, RowsAreFoundByTheirKeyAndModifiers)
{
    TKeyMap keys;
    std::vector<std::string> ran;
    keys.Add(QKeySequence(QStringLiteral("F11")), [&] { ran.push_back("F11"); });
    keys.Add(QKeySequence(QStringLiteral("Ctrl+F")), [&] { ran.push_back("Ctrl+F"); });
    keys.Add(QKeySequence(QStringLiteral("Esc")), [&] { ran.push_back("Esc"); });
    keys.Add(QKeySequence(QStringLiteral("1")), [&] { ran.push_back("1"); });
    keys.Add(QKeySequence(QStringLiteral("Z")), [&] { ran.push_back("first Z"); });
    keys.Add(QKeySequence(QStringLiteral("Z")), [&] { ran.push_back("Z"); });  // replaces the row

    EXPECT_TRUE(keys.Press(QKeySequence(QStringLiteral("F11"))));
    EXPECT_TRUE(keys.Press(QKeyCombination(Qt::ControlModifier, Qt::Key_F)));
    EXPECT_FALSE(keys.Press(QKeyCombination(Qt::Key_F)));  // F alone is another key
    EXPECT_FALSE(keys.Press(QKeyCombination(Qt::ShiftModifier, Qt::Key_F11)));
    EXPECT_TRUE(keys.Press(QKeyCombination(Qt::Key_Escape)));
    EXPECT_TRUE(keys.Press(QKeyCombination(Qt::KeypadModifier, Qt::Key_1)));  // the keypad's 1
    EXPECT_TRUE(keys.Press(QKeyCombination(Qt::Key_Z)));
    EXPECT_FALSE(keys.Press(QKeySequence()));
    EXPECT_EQ(ran, (std::vector<std::string>{"F11", "Ctrl+F", "Esc", "1", "Z"}));
}

// A window with a text box that has the focus, as a control that takes keys.
class KeyMapWindow : public ::testing::Test {
protected:
    KeyMapWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        keys.Add(QKeySequence(QStringLiteral("Z")), [this] { ++zoomed; });
        keys.Add(QKeySequence(QStringLiteral("Ctrl+F")), [this] { ++fullScreens; });
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
    }
    QWidget window;
    QLineEdit* box = new QLineEdit;
    TKeyMap keys;
    KeyMapFilter filter{window, keys};
    int zoomed = 0, fullScreens = 0;
};

TEST_F(KeyMapWindow, TheWindowsKeysComeBeforeTheFocusedControl)
{
    QTest::keyClick(box, Qt::Key_Z);
    QTest::keyClick(box, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(zoomed, 1);
    EXPECT_EQ(fullScreens, 1);
    EXPECT_TRUE(box->text().isEmpty()) << "the text box never saw the Z";
    // Keys with no row still reach the control.
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(box->text(), QStringLiteral("a"));
}

TEST_F(KeyMapWindow, AHeldKeyActsOnce)
{
    QTest::keyPress(box, Qt::Key_Z);
    for (int i = 0; i < 3; ++i) {  // the keyboard repeats a held key
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QString(), /*autorep=*/true);
        QApplication::sendEvent(box, &repeat);
    }
    QTest::keyRelease(box, Qt::Key_Z);
    EXPECT_EQ(zoomed, 1);
    QTest::keyClick(box, Qt::Key_Z);
    EXPECT_EQ(zoomed, 2);
}

TEST_F(KeyMapWindow, KeysOfOtherWindowsAreLeftAlone)
{
    QWidget other;
    auto* otherBox = new QLineEdit(&other);
    other.show();
    QTest::keyClick(otherBox, Qt::Key_Z);
    EXPECT_EQ(zoomed, 0);
    EXPECT_EQ(otherBox->text(), QStringLiteral("z"));
}

}  // namespace
