// tarnby-startup-floor: the least a Qt Widgets window of the program's size
// does to open: linked against Qt Widgets alone, Qt's own settings, nothing
// drawn but its white. The floor under the program's start-up figures.
//
//   tarnby-startup-floor [--t0-us T]
#include "startup_floor.h"

int main(int argc, char** argv)
{
    const double mainAt = tarnby::bench::MonotonicSeconds();
    const double t0Micros = tarnby::bench::ExecMicros(argc, argv);
    tarnby::bench::FloorApplication app(argc, argv);
    tarnby::bench::FloorWindow window;
    return tarnby::bench::RunFloor(app, window, "floor", mainAt, t0Micros);
}
