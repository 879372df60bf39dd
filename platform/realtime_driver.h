#pragma once
// Drives a runtime on real time with one Qt timer, armed for the next thing
// due and stopped when nothing is: an idle program wakes up for nothing.
#include <QObject>
#include <QTimer>

namespace platform {

class Runtime;

class RealtimeDriver final : public QObject {
    Q_OBJECT
public:
    explicit RealtimeDriver(Runtime& runtime);
    ~RealtimeDriver() override;

private:
    void Rearm();
    void Wake();

    Runtime& runtime_;
    QTimer timer_;
    bool running_ = false;
};

}  // namespace platform
