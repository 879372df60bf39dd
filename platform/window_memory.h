#pragma once
// The main window's place, size and full screen, remembered between runs in
// the settings given: read before the window first opens, written when it
// closes. A place that lies off every screen present now (a projector
// unplugged) is forgotten and the window opens at its first-run place; a size
// larger than the screen is fitted to it.
#include <QList>
#include <QObject>
#include <QRect>
#include <optional>

class QSettings;

namespace platform {

class TForm;

// Where a window remembered at `remembered` (its client area, in the desktop's
// logical pixels) opens on the screens present now (their available areas):
// on the screen it mostly lies on, shrunk to fit that screen and moved wholly
// onto it; none when too little of it lies on any screen to be grabbed there.
std::optional<QRect> PlaceOnScreens(QRect remembered, const QList<QRect>& screens);

class WindowMemory final : public QObject {
public:
    // Without settings nothing is remembered (the tests' lessons, the tools).
    WindowMemory(TForm& form, QSettings* settings);

    // Before the form is shown: its opening place, if one is remembered and
    // still on a screen. Whether it was last closed full screen.
    void RestorePlace();
    bool RememberedFullScreen() const;
    // After the form is shown: its place is written whenever its window closes.
    void Watch();
    void Save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm& form_;
    QSettings* settings_;
};

}  // namespace platform
