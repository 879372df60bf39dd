// tarnby-startup-floor: the floor under the program's start-up figures. An
// empty 1024 x 768 Qt Graphics View window, linked against Qt Widgets only and
// measured exactly as tarnby-realtime-probe measures the program (see
// first_painted_frame.h): exec and main() to the first painted frame, memory
// then; it exits right after. bench/run_realtime.sh runs it alternately with
// the probe.
//
//   tarnby-startup-floor [--t0-us T]
#include "first_painted_frame.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>
#include <cstdlib>
#include <string>

namespace {

class FloorApplication final : public QApplication {
public:
    using QApplication::QApplication;
    tarnby::bench::FirstPaintedFrame first;

    bool notify(QObject* receiver, QEvent* event) override
    {
        return first.Notify(receiver, event, [&] { return QApplication::notify(receiver, event); });
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const double mainAt = tarnby::bench::MonotonicSeconds();
    double t0Micros = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--t0-us") t0Micros = std::atof(argv[i + 1]);
    // The program's own display setting (frames through the connection), so
    // the two differ only in what they show.
    qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", "/tmp");
    FloorApplication app(argc, argv);
    QGraphicsScene scene(0, 0, 1024, 768);
    QGraphicsView view(&scene);
    view.setFixedSize(1024, 768);
    app.first.window = &view;
    app.first.viewport = view.viewport();
    app.first.onFirst = [&](double at) {
        tarnby::bench::PrintFirstPaintedFrame("floor", at, mainAt, t0Micros);
        QTimer::singleShot(0, &app, [&app] { app.quit(); });
    };
    QTimer::singleShot(10000, &app, [] {
        std::fprintf(stderr, "tarnby-startup-floor: no painted frame within 10 s\n");
        std::exit(3);
    });
    view.show();
    return app.exec();
}
