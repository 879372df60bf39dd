#pragma once
// What both start-up floors share: a plain 1024 x 768 Qt Widgets window, with
// Qt's own settings and nothing else, measured exactly as
// tarnby-realtime-probe measures the program (see first_painted_frame.h): exec
// and main() to the first painted frame, processor time and memory then; it
// exits right after. bench/run_realtime.sh runs the floors alternately with
// the probe.
#include "first_painted_frame.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>

namespace tarnby::bench {

// The layout's own size, as the program's window opens.
inline constexpr int kFloorWidth = 1024;
inline constexpr int kFloorHeight = 768;

class FloorApplication final : public QApplication {
public:
    using QApplication::QApplication;
    FirstPaintedFrame first;

    bool notify(QObject* receiver, QEvent* event) override
    {
        return first.Notify(receiver, event, [&] { return QApplication::notify(receiver, event); });
    }
};

// A window that paints white, then whatever `paint` draws on it.
class FloorWindow final : public QWidget {
public:
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        if (paint) paint(painter);
    }
};

// "--t0-us T" (the wall clock just before exec, in microseconds), or 0.
inline double ExecMicros(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--t0-us") return std::atof(argv[i + 1]);
    return 0;
}

// Shows the window and prints the figures under `prefix` at its first painted frame.
inline int RunFloor(FloorApplication& app, FloorWindow& window, const char* prefix, double mainAt, double t0Micros)
{
    window.setFixedSize(kFloorWidth, kFloorHeight);
    app.first.window = &window;
    app.first.viewport = &window;
    app.first.onFirst = [&](double at) {
        PrintFirstPaintedFrame(prefix, at, mainAt, t0Micros);
        QTimer::singleShot(0, &app, [&app] { app.quit(); });
    };
    QTimer::singleShot(10000, &app, [prefix] {
        std::fprintf(stderr, "%s: no painted frame within 10 s\n", prefix);
        std::exit(3);
    });
    window.show();
    return app.exec();
}

}  // namespace tarnby::bench
