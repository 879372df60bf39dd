#include "after_first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Watches the window's first expose; the frame is drawn while that event is
// delivered, so the work is queued behind it, and the watcher goes.
class FirstExposeWatcher final : public QObject {
public:
    FirstExposeWatcher(QWindow& window, std::function<void()> then) : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            QTimer::singleShot(0, window, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then)
{
    if (QWindow* handle = window.windowHandle()) new FirstExposeWatcher(*handle, std::move(then));
}

}  // namespace platform
