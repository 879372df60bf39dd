// Start-up work that shows nothing runs once, after the window's first frame
// has been painted, never before it and never again.
#include "platform/after_first_frame.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class CountingWindow final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

TEST(AfterFirstFrame, RunsOnceAfterThePaintedFrame)
{
    CountingWindow window;
    window.resize(120, 80);
    window.show();
    int calls = 0, paintsSeenByTheWork = -1;
    platform::AfterFirstFrame(window, [&] {
        ++calls;
        paintsSeenByTheWork = window.paints;
    });
    EXPECT_EQ(calls, 0) << "called at once, before any frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 5000)) << "never called";
    EXPECT_GE(paintsSeenByTheWork, 1) << "called before the window was painted";

    // Later frames (hidden and shown again, exposed anew) call nothing more.
    window.hide();
    window.show();
    window.update();
    QTest::qWait(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
}

TEST(AfterFirstFrame, AWindowGoneBeforeItsFrameCallsNothing)
{
    int calls = 0;
    {
        auto window = std::make_unique<CountingWindow>();
        window->show();
        platform::AfterFirstFrame(*window, [&] { ++calls; });
    }
    QTest::qWait(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

}  // namespace
