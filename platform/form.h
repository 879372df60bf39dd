#pragma once
// A form: the client area as the root control of a Graphics View scene. A form
// that is shown gets a fixed-size window; a form that is never shown (the
// timeline's) has a scene and nothing else. Rendering to an image uses the same
// scene as the window.
#include "control.h"

#include <QImage>
#include <memory>

class QGraphicsScene;
class QGraphicsView;
class QWidget;

namespace platform {

// The top-level owner: it owns the forms and frees them, the last created first.
class TApplication : public TComponent {
public:
    explicit TApplication(Runtime& runtime) : TComponent(runtime) {}
    ~TApplication() override { DestroyComponents(); }
};

class FormWindow;

class TForm : public TControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int ClientWidth() const { return int(Width()); }
    int ClientHeight() const { return int(Height()); }
    void SetClientSize(int width, int height);

    TNotifyEvent OnActivate;
    void Activate();

    // Opens the window: fixed size, centred on the screen.
    void Show();
    QWidget* Window() const;
    void Close();

    // The client area drawn into an image of the given pixel size (scaled to fit).
    QImage RenderToImage(QSize size) const;
    QImage RenderToImage() const { return RenderToImage(QSize(ClientWidth(), ClientHeight())); }
    QGraphicsScene* Scene() const { return scene_.get(); }

private:
    std::unique_ptr<QGraphicsScene> scene_;
    std::unique_ptr<FormWindow> window_;
    QString caption_;
};

}  // namespace platform
