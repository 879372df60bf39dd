// Ownership: owners free what they own, the last created first, exactly once;
// parenting never frees anything.
#include "platform_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace platform;
using platform_test::FormFixture;

// A component that writes its name into a log when it is freed.
class Probe : public TComponent {
public:
    Probe(TComponent* owner, std::vector<std::string>& log, std::string name)
        : TComponent(owner), log_(log), name_(std::move(name)) {}
    ~Probe() override { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// A control that logs its end the same way.
class ProbeControl : public TControl {
public:
    ProbeControl(TComponent* owner, std::vector<std::string>& log, std::string name)
        : TControl(owner), log_(log), name_(std::move(name)) {}
    ~ProbeControl() override { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

using Log = std::vector<std::string>;

class OwnershipTest : public FormFixture {
protected:
    // Probes still alive write into the log when the application frees them: do it while it exists.
    ~OwnershipTest() override { app.DestroyComponents(); }
    Log log;
};

TEST_F(OwnershipTest, OwnerFreesWhatItOwnsLastCreatedFirst)
{
    auto* owner = new Probe(&app, log, "owner");
    new Probe(owner, log, "a");
    new Probe(owner, log, "b");
    new Probe(owner, log, "c");
    EXPECT_EQ(owner->ComponentCount(), 3);
    delete owner;
    EXPECT_EQ(log, (Log{"owner", "c", "b", "a"}));
}

TEST_F(OwnershipTest, OwnedComponentsShareTheOwnersRuntime)
{
    auto* a = new Probe(form, log, "a");
    auto* b = new Probe(a, log, "b");
    EXPECT_EQ(&b->runtime(), &runtime());
    EXPECT_EQ(b->Owner(), a);
    EXPECT_EQ(a->Owner(), form);
}

TEST_F(OwnershipTest, FreedComponentLeavesItsOwnersList)
{
    auto* owner = new Probe(&app, log, "owner");
    auto* a = new Probe(owner, log, "a");
    auto* b = new Probe(owner, log, "b");
    auto* c = new Probe(owner, log, "c");
    delete b;
    EXPECT_EQ(owner->Components(), (std::vector<TComponent*>{a, c}));
    delete owner;
    EXPECT_EQ(log, (Log{"b", "owner", "c", "a"}));
}

TEST_F(OwnershipTest, DestroyComponentsEmptiesTheOwnerWhichStaysUsable)
{
    auto* owner = new Probe(&app, log, "owner");
    auto* a = new Probe(owner, log, "a");
    new Probe(a, log, "a.1");
    new Probe(owner, log, "b");
    owner->DestroyComponents();
    EXPECT_EQ(owner->ComponentCount(), 0);
    EXPECT_EQ(log, (Log{"b", "a", "a.1"}));
    new Probe(owner, log, "c");
    EXPECT_EQ(owner->ComponentCount(), 1);
    owner->DestroyComponents();
    owner->DestroyComponents();  // nothing left: nothing happens
    EXPECT_EQ(log, (Log{"b", "a", "a.1", "c"}));
}

// One component frees a sibling on its way out; the owner must not free it again.
class SiblingKiller : public TComponent {
public:
    SiblingKiller(TComponent* owner, TComponent*& victim) : TComponent(owner), victim_(victim) {}
    ~SiblingKiller() override
    {
        delete victim_;
        victim_ = nullptr;
    }

private:
    TComponent*& victim_;
};

TEST_F(OwnershipTest, ComponentMayFreeASiblingWhileTheOwnerIsFreeingThem)
{
    auto* owner = new Probe(&app, log, "owner");
    TComponent* victim = new Probe(owner, log, "victim");
    new Probe(owner, log, "middle");
    new SiblingKiller(owner, victim);
    owner->DestroyComponents();
    EXPECT_EQ(log, (Log{"victim", "middle"}));
    EXPECT_EQ(owner->ComponentCount(), 0);
}

TEST_F(OwnershipTest, ApplicationFreesItsFormsAndEverythingInThem)
{
    {
        TApplication local(runtime());
        auto* f1 = new TForm(&local);
        new ProbeControl(f1, log, "in f1");
        auto* f2 = new TForm(&local);
        auto* c = new ProbeControl(f2, log, "in f2");
        c->SetParent(f2);
        new Probe(c, log, "under c");
    }
    EXPECT_EQ(log, (Log{"in f2", "under c", "in f1"}));
}

TEST_F(OwnershipTest, FreeingALabelFreesItsAnimationsAndGlows)
{
    auto* label = new TLabel(form);
    label->SetParent(form);
    auto* animation = new TFloatAnimation(label);
    animation->SetParent(label);
    animation->SetPropertyName(QStringLiteral("Opacity"));
    animation->SetDuration(1.0);
    auto* glow = new TGlowEffect(label);
    glow->SetParent(label);
    // Things owned by the animation and the glow show that they were freed.
    new Probe(animation, log, "animation");
    new Probe(glow, log, "glow");
    animation->SetEnabled(true);
    ASSERT_TRUE(animation->Running());

    delete label;
    EXPECT_EQ(log, (Log{"glow", "animation"}));
    EXPECT_TRUE(runtime().Idle());
    EXPECT_TRUE(form->Controls().empty());
    vt.AdvanceBy(2.0);  // no frame may touch the freed label
}

TEST_F(OwnershipTest, FreeingAParentDetachesChildrenOwnedBySomeoneElse)
{
    auto* panel = new ProbeControl(form, log, "panel");
    panel->SetParent(form);
    auto* child = new ProbeControl(form, log, "child");  // owned by the form, drawn in the panel
    child->SetParent(panel);
    auto* animation = new TFloatAnimation(form);
    animation->SetParent(panel);
    auto* glow = new TGlowEffect(form);
    glow->SetParent(panel);

    delete panel;
    EXPECT_EQ(log, (Log{"panel"}));
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(animation->Parent(), nullptr);
    EXPECT_EQ(glow->Parent(), nullptr);
    EXPECT_EQ(child->Item()->parentItem(), nullptr);
    EXPECT_EQ(form->ComponentCount(), 3);

    // Still alive and usable; the form frees each exactly once.
    child->SetParent(form);
    animation->SetParent(child);
    animation->SetPropertyName(QStringLiteral("Position.X"));
    animation->SetStopValue(10);
    animation->SetDuration(0);
    animation->SetEnabled(true);
    EXPECT_DOUBLE_EQ(child->X(), 10);
    delete form;
    form = nullptr;
    EXPECT_EQ(log, (Log{"panel", "child"}));
}

TEST_F(OwnershipTest, FreeingAChildOwnedElsewhereLeavesTheParentsList)
{
    auto* panel = new TControl(form);
    panel->SetParent(form);
    auto* a = new ProbeControl(&app, log, "a");
    auto* b = new ProbeControl(&app, log, "b");
    a->SetParent(panel);
    b->SetParent(panel);
    delete a;
    EXPECT_EQ(panel->Controls(), (std::vector<TControl*>{b}));
    const QImage image = form->RenderToImage();  // the scene holds no freed item
    EXPECT_EQ(image.size(), QSize(200, 120));
}

TEST_F(OwnershipTest, FreeingAFormWithControlsOwnedByTheApplication)
{
    // The form goes first; the application's control, drawn in it, outlives it.
    auto* outsider = new ProbeControl(&app, log, "outsider");
    outsider->SetParent(form);
    auto* grandchild = new ProbeControl(&app, log, "grandchild");
    grandchild->SetParent(outsider);
    delete form;
    form = nullptr;
    EXPECT_EQ(outsider->Parent(), nullptr);
    EXPECT_EQ(grandchild->Parent(), outsider);
    EXPECT_EQ(outsider->Item()->scene(), nullptr);
    EXPECT_TRUE(log.empty());
}

}  // namespace
