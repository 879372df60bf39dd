#pragma once
// The first painted frame of a window, as the start-up figures count it: the
// first frame (an update request or an expose of the top-level) in which the
// window's content was painted, once its image has reached the display server.
// Used alike by the real-time probe (the program) and the start-up floor (an
// empty Graphics View window), so both are measured the same way.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <functional>

#if __has_include(<xcb/xcb.h>) && defined(TARNBY_BENCH_XCB)
#include <xcb/xcb.h>
#define TARNBY_BENCH_HAS_XCB 1
#endif

namespace tarnby::bench {

inline double MonotonicSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

inline double WallMicros()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) * 1e-3;
}

// A field of /proc/self/status in kilobytes (-1 where there is none).
inline long long StatusKilobytes(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Resident kilobytes of the mapped font files (the faces' pages that drawing
// and measuring touched), from /proc/self/smaps.
inline long long FontFilePagesKilobytes()
{
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    long long total = 0;
    bool font = false;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        if (line.at(0) >= 'A' && line.at(0) <= 'Z' && line.contains(':') && !line.contains('/')) {
            if (font && line.startsWith("Rss:")) total += line.mid(4).trimmed().split(' ').value(0).toLongLong();
            continue;
        }
        const QByteArray path = line.mid(line.lastIndexOf(' ') + 1).toLower();
        font = path.endsWith(".ttf") || path.endsWith(".ttc") || path.endsWith(".otf") || path.endsWith(".pfb");
    }
    return total;
}

// Waits until the display server has processed every request sent so far (the
// frame's image among them): one round trip. Without XCB, nothing to wait for.
inline void WaitForDisplayServer()
{
#ifdef TARNBY_BENCH_HAS_XCB
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* c = x11->connection()) free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
#endif
}

// Fed every event by the application's notify(); calls onFirst(seconds,
// monotonic) once, at the end of the first frame that painted the viewport,
// after the display server has the frame.
class FirstPaintedFrame {
public:
    QWidget* window = nullptr;
    QWidget* viewport = nullptr;
    std::function<void(double at)> onFirst;

    template <class Deliver>
    bool Notify(QObject* receiver, QEvent* event, Deliver deliver)
    {
        if (done_ || !window) return deliver();
        const QEvent::Type type = event->type();
        const bool paint = receiver == viewport && type == QEvent::Paint;
        const bool frame = (receiver == window || receiver == window->windowHandle()) &&
                           (type == QEvent::UpdateRequest || type == QEvent::Expose);
        if (frame) ++depth_;
        const bool result = deliver();
        if (paint) painted_ = true;
        if (frame && --depth_ == 0 && painted_) {
            done_ = true;
            WaitForDisplayServer();
            if (onFirst) onFirst(MonotonicSeconds());
        }
        return result;
    }

private:
    bool painted_ = false;
    bool done_ = false;
    int depth_ = 0;
};

// The start-up figures, printed as "name value" lines: exec (t0Micros, the
// wall clock just before the process was started; 0 if unknown) and main() to
// the first painted frame, and memory then.
inline void PrintFirstPaintedFrame(const char* prefix, double at, double mainAt, double t0Micros)
{
    // The processor time the process has used so far, all its threads: unlike
    // the times above it hardly moves with the machine's load, so an A/B of
    // start-up work is readable on a busy machine too.
    const double cpuMs = double(std::clock()) * 1e3 / CLOCKS_PER_SEC;
    const double now = MonotonicSeconds();
    const double wallAt = WallMicros() - (now - at) * 1e6;
    std::printf("%s_main_to_first_painted_frame_ms %.6g\n", prefix, (at - mainAt) * 1e3);
    if (t0Micros > 0) std::printf("%s_exec_to_first_painted_frame_ms %.6g\n", prefix, (wallAt - t0Micros) / 1e3);
    std::printf("%s_cpu_to_first_painted_frame_ms %.6g\n", prefix, cpuMs);
    // Of the resident memory: what was allocated (heap, stacks, images) and
    // what is pages of files (libraries' code and data, fonts). All read before
    // the font pages, whose reading of /proc allocates a megabyte or two.
    const long long rss = StatusKilobytes("VmRSS"), anon = StatusKilobytes("RssAnon"),
                    file = StatusKilobytes("RssFile");
    std::printf("%s_rss_at_first_painted_frame_mb %.6g\n", prefix, double(rss) / 1024);
    std::printf("%s_font_file_pages_at_first_painted_frame_mb %.6g\n", prefix, double(FontFilePagesKilobytes()) / 1024);
    std::printf("%s_rss_anon_at_first_painted_frame_mb %.6g\n", prefix, double(anon) / 1024);
    std::printf("%s_rss_file_at_first_painted_frame_mb %.6g\n", prefix, double(file) / 1024);
    std::fflush(stdout);
}

}  // namespace tarnby::bench
