#pragma once
// Ownership and naming. An owner frees what it owns, the last created first; a
// component that is freed leaves its owner's list. Parenting (who draws inside
// whom) is a separate relation, kept by TControl.
#include <QString>
#include <functional>
#include <vector>

namespace platform {

class Runtime;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    // A component takes its runtime from its owner; only a top-level owner names it.
    explicit TComponent(TComponent* owner);
    explicit TComponent(Runtime& runtime);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    // Frees every owned component, the last created first.
    void DestroyComponents();

    Runtime& runtime() const { return runtime_; }

    long long Tag() const { return tag_; }
    void SetTag(long long tag) { tag_ = tag; }
    const QString& Name() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

private:
    Runtime& runtime_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    long long tag_ = 0;
    QString name_;
};

}  // namespace platform
