#pragma once
// A visible element: position, size, visibility, opacity and rotation, hit
// testing, hints and mouse events. Every control is drawn by one Graphics View
// item that only calls back into the control; the item's parent is the item of
// the control's parent, so moving or hiding a control carries its children.
#include "colors.h"
#include "component.h"

#include <QPointF>
#include <QRectF>
#include <memory>
#include <vector>

class QGraphicsItem;
class QPainter;

namespace platform {

class TFloatAnimation;
class TGlowEffect;
class ControlItem;

// What a screen reader or switch access is told a control is
// (control_accessibility.h). Automatic: a button is a button, a track bar a
// slider, another control that takes clicks a button, the rest nothing.
enum class TAccessibleRole { Automatic, Hidden, Button, Slider, ProgressBar };

// The properties an animation can drive, resolved once from a property name.
enum class TAnimatedProperty { None, Opacity, FontSize, PositionX, PositionY, RotationAngle };
TAnimatedProperty PropertyFromName(const QString& name);

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent);
    const std::vector<TControl*>& Controls() const { return children_; }

    double X() const { return x_; }
    double Y() const { return y_; }
    void SetX(double x);
    void SetY(double y);
    void SetPosition(double x, double y) { SetX(x); SetY(y); }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetWidth(double w);
    void SetHeight(double h);
    void SetSize(double w, double h) { SetWidth(w); SetHeight(h); }
    QRectF LocalRect() const { return {0, 0, width_, height_}; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    double Opacity() const { return opacity_; }
    void SetOpacity(double opacity);
    // This control's opacity times that of every parent.
    double AbsoluteOpacity() const;
    double RotationAngle() const { return rotation_; }
    void SetRotationAngle(double degrees);

    bool HitTest() const { return hitTest_; }
    void SetHitTest(bool on);
    void SetHint(const QString& hint);
    const QString& Hint() const { return hint_; }
    void SetShowHint(bool on);
    bool ShowHint() const { return showHint_; }
    TAccessibleRole AccessibleRole() const { return accessibleRole_; }
    void SetAccessibleRole(TAccessibleRole role) { accessibleRole_ = role; }
    // The name a screen reader says; by default the control's text, else its hint.
    const QString& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const QString& name) { accessibleName_ = name; }
    // Puts this control behind its siblings.
    void SendToBack();

    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    // Runs OnClick as a mouse click would.
    void Click();
    // A mouse click at this point of the control; most controls only need Click.
    virtual void ClickAt(QPointF local) { (void)local; Click(); }
    void MouseEnter();
    void MouseLeave();

    // Animations and effects whose parent is this control.
    const std::vector<TFloatAnimation*>& Animations() const { return animations_; }
    const std::vector<TGlowEffect*>& Effects() const { return effects_; }
    bool HasEnabledGlow() const;

    // Reading and writing a property by its resolved name (for animations).
    virtual double GetAnimated(TAnimatedProperty p) const;
    virtual void SetAnimated(TAnimatedProperty p, double value);

    QGraphicsItem* Item() const;
    // Drawing in local coordinates; the painter carries no opacity of its own.
    virtual void Paint(QPainter& painter);
    // The area Paint may touch, including any glow around the control.
    virtual QRectF PaintBounds() const;
    // Asks for the control to be drawn again: what it draws may have changed.
    void Repaint();
    // What it draws follows something that changes between its Repaints (the
    // lesson's clock): a kept picture draws it anew every time (kept_frame.h).
    virtual bool DrawsLiveState() const { return false; }
    // Drawn pixel for pixel the same whether or not a clip cuts through it
    // (pixel copies, glyphs, plain fills), unless turned: a kept picture may
    // draw part of it again; otherwise it draws all of it.
    virtual bool CutsExactly() const { return false; }

    // Used by TFloatAnimation and TGlowEffect when their parent changes.
    void AttachAnimation(TFloatAnimation* a);
    void DetachAnimation(TFloatAnimation* a);
    void AttachEffect(TGlowEffect* e);
    void DetachEffect(TGlowEffect* e);
    void EffectChanged();

protected:
    // For items that hold a widget; the bounds are those of the control.
    void GeometryChanging();
    // True while the scene asks for the bounds the control had before a
    // change: a control that measures its bounds lazily answers with what the
    // scene last saw rather than measuring a state it may never draw.
    bool AskedForOldBounds() const { return askedForOldBounds_; }
    virtual void SizeChanged() {}
    virtual void OpacityChanged() { Repaint(); }
    // Called by Repaint, before the control is drawn again; a control that
    // keeps what it drew lets it go here.
    virtual void ContentChanged() {}
    // A halo drawn behind non-text controls that glow.
    void PaintGlowFrame(QPainter& painter);

private:
    void UpdateTooltip();
    void RepaintSubtree();

    std::unique_ptr<ControlItem> item_;
    TControl* parent_ = nullptr;
    std::vector<TControl*> children_;
    std::vector<TFloatAnimation*> animations_;
    std::vector<TGlowEffect*> effects_;
    double x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool askedForOldBounds_ = false;
    double opacity_ = 1.0;
    double rotation_ = 0.0;
    bool hitTest_ = true;
    QString hint_;
    bool showHint_ = false;
    TAccessibleRole accessibleRole_ = TAccessibleRole::Automatic;
    QString accessibleName_;
};

}  // namespace platform
