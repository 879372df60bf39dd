#pragma once
// One frame of the export: the window as the screen shows it, fitted into the
// frame's size, or the exercise-book grid alone (focus).
#include "lesson/uf_Tarnby.h"

#include <QImage>
#include <QSize>

namespace tarnby::exporting {

QImage DrawFrame(const uf_Tarnby::TfMain& main, QSize size, bool focus);

}  // namespace tarnby::exporting
