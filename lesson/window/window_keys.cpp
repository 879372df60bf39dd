// The keys the lesson window answers, whatever control has the focus: one row
// per key. A key spelt here as QKeySequence spells it reaches its handler
// before any control (platform/key_map.h).
#include "uf_Tarnby.h"

namespace uf_Tarnby {

namespace {
struct WindowKey {
    const char* key;
    void (TfMain::*handler)();
};

const WindowKey kWindowKeys[] = {
    {"F11", &TfMain::ToggleFullScreen},
    {"Ctrl+F", &TfMain::ToggleFullScreen},
    {"Esc", &TfMain::StepBackFromView},
    {"Z", &TfMain::ToggleFocusView},
};
}  // namespace

void TfMain::BindWindowKeys()
{
    for (const WindowKey& row : kWindowKeys)
        Keys().Add(QKeySequence(QString::fromLatin1(row.key)), [this, handler = row.handler] { (this->*handler)(); });
}

}  // namespace uf_Tarnby
