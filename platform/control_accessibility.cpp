/*
 * Answers Qt's accessibility queries about a form's window. The installed factory wraps the window
 * in a FormAccessible, which finds its children by walking the form's control tree anew for each
 * question and hands out one registered ControlAccessible per control. Those check that their
 * control is still found by the same walk before they use it, so a pointer to a freed control is
 * compared but not followed. Requests go back into the controls through Click, or through a track
 * bar's SetValue and OnChange.
 */
#include "control_accessibility.h"

#include "form.h"
#include "form_window.h"
#include "label.h"
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGraphicsItem>
#include <QPointer>
#include <algorithm>
#include <map>
#include <vector>

namespace platform {

namespace {

// A role set on the control wins over its type. Otherwise buttons and track bars count whatever
// their handlers, while other controls need both OnClick and hit testing: a label with OnClick but
// hit testing off has no role.
QAccessible::Role RoleOf(const TControl& c)
{
    switch (c.AccessibleRole()) {
    case TAccessibleRole::Hidden: return QAccessible::NoRole;
    case TAccessibleRole::Button: return QAccessible::Button;
    case TAccessibleRole::Slider: return QAccessible::Slider;
    case TAccessibleRole::ProgressBar: return QAccessible::ProgressBar;
    case TAccessibleRole::Automatic: break;
    }
    if (dynamic_cast<const TButton*>(&c)) return QAccessible::Button;
    if (dynamic_cast<const TTrackBar*>(&c)) return QAccessible::Slider;
    if (c.OnClick && c.HitTest()) return QAccessible::Button;  // a label or picture used as a button
    return QAccessible::NoRole;
}

QString NameOf(const TControl& c)
{
    if (!c.AccessibleName().isEmpty()) return c.AccessibleName();
    if (const auto* button = dynamic_cast<const TButton*>(&c)) return button->Text();
    // An empty label falls through to its hint.
    if (const auto* label = dynamic_cast<const TLabel*>(&c); label && !label->Text().isEmpty()) return label->Text();
    return c.Hint();
}

// The controls described, shown ones only, in the form's order (a parent before its children).
void Collect(const TControl& parent, std::vector<TControl*>& out)
{
    // A control without a role, such as a plain panel or one marked Hidden, is passed over itself,
    // but its children are still looked at.
    for (TControl* c : parent.Controls()) {
        // An item inside a hidden item is not visible either, so skipping the whole branch loses
        // nothing.
        if (!c->Item()->isVisible()) continue;
        if (RoleOf(*c) != QAccessible::NoRole) out.push_back(c);
        Collect(*c, out);
    }
}

// The form itself is not in the list, since FormAccessible stands for it.
std::vector<TControl*> Described(TForm& form)
{
    std::vector<TControl*> out;
    Collect(form, out);
    return out;
}

// One control as assistive technology sees it. The window pointer turns null when the window is
// deleted, but the control pointer does not, so every use of the control has to pass isValid
// first.
class ControlAccessible final : public QAccessibleInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleValueInterface {
public:
    ControlAccessible(FormWindow& window, TControl* control) : window_(&window), control_(control) {}

    // The control may have been freed or hidden since: only a control the
    // form still describes is reached through this.
    bool isValid() const override
    {
        if (!window_) return false;
        const std::vector<TControl*> now = Described(window_->Form());
        return std::find(now.begin(), now.end(), control_) != now.end();
    }
    // Controls are not QObjects, so Qt knows this interface only by the id it was registered
    // under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    // The tree is flat: a control nested in another is still a direct child of the window, so none
    // has children here.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return isValid() ? RoleOf(*control_) : QAccessible::NoRole; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid()) return {};
        const QString name = NameOf(*control_);
        switch (t) {
        case QAccessible::Name: return name;
        // Left empty when the hint already serves as the name, or it would be read twice.
        case QAccessible::Description: return control_->Hint() != name ? control_->Hint() : QString();
        case QAccessible::Value:
            if (const auto* bar = Bar()) return QString::number(bar->Value());
            return {};
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid()) return {};
        // LocalRect leaves out the glow margin. The rectangle goes from control to scene, to view,
        // to screen; for a turned control it is the upright box around it.
        const QRectF scene = control_->Item()->mapRectToScene(control_->LocalRect());
        const QRect inView = window_->mapFromScene(scene).boundingRect();
        return QRect(window_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // A button held in: the pattern whose question is on the grid.
        if (const auto* button = dynamic_cast<const TButton*>(control_)) s.pressed = button->Marked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The casts matter: each base lies at its own place in the object, and a void pointer made
        // from this directly would lead to the wrong one.
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface && Bar()) return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        if (!isValid()) return {};
        // A track bar offers steps and not a press, even when its role was set to Button; doAction
        // tests in the same order.
        if (Bar()) return {increaseAction(), decreaseAction()};
        if (RoleOf(*control_) == QAccessible::Button) return {pressAction()};
        return {};
    }
    void doAction(const QString& name) override
    {
        if (!isValid()) return;
        if (auto* bar = Bar()) {
            if (name == increaseAction()) setCurrentValue(bar->Value() + minimumStepSize().toDouble());
            if (name == decreaseAction()) setCurrentValue(bar->Value() - minimumStepSize().toDouble());
        } else if (name == pressAction() && RoleOf(*control_) == QAccessible::Button) {
            control_->Click();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override { return Bar() ? QVariant(Bar()->Value()) : QVariant(); }
    void setCurrentValue(const QVariant& value) override
    {
        TTrackBar* bar = Bar();
        if (!bar || !isValid()) return;
        // As if the slider were moved: its owner hears of it.
        const double before = bar->Value();
        bar->SetValue(value.toDouble());
        // Compared after SetValue, so a request that leaves the bar where it was does not call its
        // owner.
        if (bar->Value() != before && bar->OnChange) bar->OnChange(bar);
    }
    QVariant maximumValue() const override { return Bar() ? QVariant(Bar()->Max()) : QVariant(); }
    QVariant minimumValue() const override { return Bar() ? QVariant(Bar()->Min()) : QVariant(); }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    // isValid comes first because dynamic_cast reads the object, which may have been freed.
    TTrackBar* Bar() const { return isValid() ? dynamic_cast<TTrackBar*>(control_) : nullptr; }

    QPointer<FormWindow> window_;
    TControl* control_;
};

// The form's window: its children are the controls described, not its widgets.
class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(FormWindow* window) : QAccessibleWidget(window, QAccessible::Window), window_(window) {}

    int childCount() const override { return int(Described(window_->Form()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<TControl*> now = Described(window_->Form());
        // The list may have shrunk since the caller asked for childCount, so an index that was
        // good then can be past the end now.
        if (index < 0 || index >= int(now.size())) return nullptr;
        return For(now[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Comparing pointers works because For gives back the same interface for a control as long
        // as the registry holds it.
        for (int i = 0, n = childCount(); i < n; ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point is in screen coordinates, as is rect(). A child comes after its parent in the
        // list, so a button on a clickable panel wins over the panel.
        QAccessibleInterface* hit = nullptr;
        for (int i = 0, n = childCount(); i < n; ++i)  // the last drawn is the one on top
            if (QAccessibleInterface* c = child(i); c->rect().contains(x, y)) hit = c;
        return hit;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

private:
    // One interface for each control, kept by Qt's registry under an id.
    QAccessibleInterface* For(TControl* control) const
    {
        // The control has just been found by the walk, so an interface made earlier is valid again
        // even if the control was hidden in between.
        auto known = ids_.find(control);
        if (known != ids_.end()) {
            if (QAccessibleInterface* i = QAccessible::accessibleInterface(known->second); i && i->isValid())
                return i;
            QAccessible::deleteAccessibleInterface(known->second);
            ids_.erase(known);
        }
        auto* made = new ControlAccessible(*window_, control);
        // The registry owns the interface from here on; the map keeps just the id, and
        // deleteAccessibleInterface is what frees it.
        ids_[control] = QAccessible::registerAccessibleInterface(made);
        return made;
    }

    FormWindow* window_;
    // Mutable because child() is const but may have to register an interface. The keys serve for
    // lookup and are not followed.
    mutable std::map<TControl*, QAccessible::Id> ids_;
};

QAccessibleInterface* DescribeFormWindow(const QString&, QObject* object)
{
    // Null for any other object lets Qt go on to its other factories.
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new FormAccessible(window);
    return nullptr;
}

}  // namespace

void InstallControlAccessibility()
{
    // A static's initialiser runs once, so further calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(DescribeFormWindow);
        return true;
    }();
    (void)installed;
}

}  // namespace platform
