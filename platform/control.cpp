/*
 * Holds a control's state and mirrors it into one graphics item. The numeric setters drop values
 * that are not finite or change nothing, store the rest and pass them on: position and rotation go
 * straight to the item, opacity goes through a repaint. Parenthood is kept twice, in children_ and
 * in the item tree, and SetParent changes both together. Size and effects alter the painted
 * bounds, so the scene is told through GeometryChanging before the fields change.
 */
#include "control.h"

#include "control_item.h"
#include "float_animation.h"
#include "glow_effect.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace platform {

TAnimatedProperty PropertyFromName(const QString& name)
{
    // The match is exact, case included. Any other name gives None, which GetAnimated reads as 0
    // and SetAnimated ignores.
    if (name == QLatin1String("Opacity")) return TAnimatedProperty::Opacity;
    if (name == QLatin1String("Font.Size")) return TAnimatedProperty::FontSize;
    if (name == QLatin1String("Position.X")) return TAnimatedProperty::PositionX;
    if (name == QLatin1String("Position.Y")) return TAnimatedProperty::PositionY;
    if (name == QLatin1String("RotationAngle")) return TAnimatedProperty::RotationAngle;
    return TAnimatedProperty::None;
}

namespace {
// A value that cannot be drawn leaves the property as it was.
bool Usable(double v) { return std::isfinite(v); }
}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner), item_(std::make_unique<ControlItem>(*this)) {}

TControl::~TControl()
{
    // The base destructor would do this too, but only after the lists below and item_ are gone,
    // and an owned control's destructor still takes itself out of its parent's children_.
    DestroyComponents();
    // Whatever is still attached belongs to other owners: let it go, do not free it.
    while (!children_.empty()) children_.back()->SetParent(nullptr);
    while (!animations_.empty()) animations_.back()->SetParent(nullptr);
    while (!effects_.empty()) effects_.back()->SetParent(nullptr);
    SetParent(nullptr);
}

QGraphicsItem* TControl::Item() const { return item_.get(); }

void TControl::SetParent(TControl* parent)
{
    if (parent == parent_) return;
    for (TControl* p = parent; p; p = p->parent_)
        if (p == this) return;  // never inside itself
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_->Repaint();
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        item_->setParentItem(parent_->item_.get());
    } else {
        item_->setParentItem(nullptr);
        // Without a parent item it would stay in the scene as a top-level item and go on being
        // drawn.
        if (item_->scene()) item_->scene()->removeItem(item_.get());
    }
}

void TControl::SetX(double x)
{
    if (!Usable(x) || x == x_) return;
    x_ = x;
    item_->setPos(x_, y_);
}

void TControl::SetY(double y)
{
    if (!Usable(y) || y == y_) return;
    y_ = y;
    item_->setPos(x_, y_);
}

void TControl::SetWidth(double w)
{
    if (!Usable(w) || w == width_) return;
    GeometryChanging();
    width_ = std::max(0.0, w);
    // Rotation turns about the centre, which moves with the size: a control of 200 by 100 turns
    // about (100, 50).
    item_->setTransformOriginPoint(width_ / 2, height_ / 2);
    SizeChanged();
}

void TControl::SetHeight(double h)
{
    if (!Usable(h) || h == height_) return;
    GeometryChanging();
    height_ = std::max(0.0, h);
    item_->setTransformOriginPoint(width_ / 2, height_ / 2);
    SizeChanged();
}

void TControl::GeometryChanging()
{
    // The scene may ask for the bounds during this call, and must get those from before the
    // change. The rollback puts the earlier value back on leaving, so a nested call does not clear
    // the flag for the outer one.
    const QScopedValueRollback<bool> asking(askedForOldBounds_, true);
    item_->BoundsChanging();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    item_->setVisible(visible);
}

void TControl::SetOpacity(double opacity)
{
    if (!Usable(opacity)) return;
    // Clamped before the comparison, so setting 1.5 on an opaque control repaints nothing.
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == opacity_) return;
    opacity_ = opacity;
    // Opacity is folded into colours when painting (fast text path), so the
    // children, which multiply it in, repaint too.
    RepaintSubtree();
}

double TControl::AbsoluteOpacity() const
{
    // A control at 0.5 inside a parent at 0.5 is painted at 0.25.
    double o = opacity_;
    for (const TControl* p = parent_; p; p = p->parent_) o *= p->opacity_;
    return o;
}

void TControl::SetRotationAngle(double degrees)
{
    if (!Usable(degrees) || degrees == rotation_) return;
    rotation_ = degrees;
    item_->setRotation(rotation_);
}

void TControl::SetHitTest(bool on)
{
    hitTest_ = on;
    item_->SetInteractive(on);
}

void TControl::SetHint(const QString& hint)
{
    hint_ = hint;
    UpdateTooltip();
}

void TControl::SetShowHint(bool on)
{
    showHint_ = on;
    UpdateTooltip();
}

void TControl::UpdateTooltip() { item_->setToolTip(showHint_ ? hint_ : QString()); }

void TControl::SendToBack()
{
    if (!parent_) return;
    // Siblings all at 0 put this control at -1, and the next one sent back goes to -2. Its own
    // value is left out, so repeated calls do not sink it further.
    double lowest = 0;
    for (TControl* sibling : parent_->children_)
        if (sibling != this) lowest = std::min(lowest, sibling->item_->zValue());
    item_->setZValue(lowest - 1);
    // The list follows the drawing order too, because code that walks Controls() takes a later
    // sibling to be nearer the front.
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

void TControl::MouseEnter()
{
    if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::MouseLeave()
{
    if (OnMouseLeave) OnMouseLeave(this);
}

bool TControl::HasEnabledGlow() const
{
    return std::any_of(effects_.begin(), effects_.end(), [](TGlowEffect* e) { return e->Enabled(); });
}

double TControl::GetAnimated(TAnimatedProperty p) const
{
    switch (p) {
    case TAnimatedProperty::Opacity: return opacity_;
    case TAnimatedProperty::PositionX: return x_;
    case TAnimatedProperty::PositionY: return y_;
    case TAnimatedProperty::RotationAngle: return rotation_;
    // FontSize ends here as well: a control with a font has to override both this and SetAnimated
    // to have it animated.
    default: return 0.0;
    }
}

void TControl::SetAnimated(TAnimatedProperty p, double value)
{
    switch (p) {
    case TAnimatedProperty::Opacity: SetOpacity(value); break;
    case TAnimatedProperty::PositionX: SetX(value); break;
    case TAnimatedProperty::PositionY: SetY(value); break;
    case TAnimatedProperty::RotationAngle: SetRotationAngle(value); break;
    default: break;
    }
}

void TControl::Paint(QPainter& painter) { PaintGlowFrame(painter); }

QRectF TControl::PaintBounds() const
{
    // Room is kept for any attached effect, enabled or not, so switching a glow on or off needs
    // only a repaint and no change of bounds.
    const double m = effects_.empty() ? 0.0 : TGlowEffect::kFrameMargin;
    return LocalRect().adjusted(-m, -m, m, m);
}

void TControl::PaintGlowFrame(QPainter& painter)
{
    for (TGlowEffect* e : effects_)
        if (e->Enabled()) e->PaintFrame(painter, LocalRect(), AbsoluteOpacity());
}

void TControl::Repaint()
{
    ContentChanged();
    item_->CountRedraw();
    item_->update();
}

void TControl::RepaintSubtree()
{
    Repaint();
    for (TControl* c : children_) c->RepaintSubtree();
}

void TControl::AttachAnimation(TFloatAnimation* a) { animations_.push_back(a); }
void TControl::DetachAnimation(TFloatAnimation* a) { std::erase(animations_, a); }

void TControl::AttachEffect(TGlowEffect* e)
{
    // Must come before the list changes: the first effect attached widens PaintBounds by the frame
    // margin, and the scene needs the old area to clear its records.
    GeometryChanging();
    effects_.push_back(e);
    Repaint();
}

void TControl::DetachEffect(TGlowEffect* e)
{
    GeometryChanging();
    std::erase(effects_, e);
    Repaint();
}

void TControl::EffectChanged() { Repaint(); }

}  // namespace platform
