/*
 * Finds a pressed key in a list of rows and runs its action, with an event filter on the
 * application catching the window's presses. The filter asks Takes first, so a refused key travels
 * on untouched, and an accepted one goes to Press. Rows and lookups both drop the keypad flag, so
 * plain equality matches them.
 */
#include "key_map.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

namespace {
QKeyCombination Plain(QKeyCombination key)
{
    return QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
}
}  // namespace

void TKeyMap::Add(const QKeySequence& key, Action action)
{
    if (key.isEmpty()) return;
    // Keeps one row per key, so Find's first match is the only one; a replaced key moves to the
    // end of Keys.
    Remove(key);
    // Only the first combination of a sequence counts: "Ctrl+K, Ctrl+C" is stored as Ctrl+K.
    rows_.push_back({Plain(key[0]), std::move(action)});
}

void TKeyMap::Remove(const QKeySequence& key)
{
    if (key.isEmpty()) return;
    const QKeyCombination combination = Plain(key[0]);
    std::erase_if(rows_, [&](const Row& r) { return r.key == combination; });
}

std::vector<QKeyCombination> TKeyMap::Keys() const
{
    std::vector<QKeyCombination> keys;
    for (const Row& r : rows_) keys.push_back(r.key);
    return keys;
}

const TKeyMap::Row* TKeyMap::Find(QKeyCombination key) const
{
    key = Plain(key);
    for (const Row& r : rows_)
        if (r.key == key) return &r;
    return nullptr;
}

bool TKeyMap::Has(const QKeyCombination& key) const { return Find(key) != nullptr; }

void TKeyMap::SetAnyKey(std::function<bool()> active, std::function<void(QKeyCombination)> action)
{
    anyKeyActive_ = std::move(active);
    anyKey_ = std::move(action);
}

bool TKeyMap::Takes(QKeyCombination key) const { return (anyKeyActive_ && anyKeyActive_()) || Has(key); }

bool TKeyMap::Press(QKeyCombination key) const
{
    if (anyKeyActive_ && anyKeyActive_()) {
        if (anyKey_) anyKey_(Plain(key));
        // Taken even when no action is set, so rows stay silent while any key is active.
        return true;
    }
    const Row* row = Find(key);
    if (!row) return false;
    if (row->action) row->action();
    return true;
}

KeyMapFilter::KeyMapFilter(QWidget& window, const TKeyMap& keys) : window_(window), keys_(keys)
{
    // On the application: a key goes to the focused widget first, and only
    // then, if that widget lets it go, to the window.
    if (qApp) qApp->installEventFilter(this);
}

KeyMapFilter::~KeyMapFilter()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool KeyMapFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // A dialog is a window of its own, so its keys pass by.
    if (!widget || widget->window() != &window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!keys_.Takes(key->keyCombination())) return false;
    if (type == QEvent::ShortcutOverride) {
        event->accept();  // ours: no shortcut of a control takes it
        return true;
    }
    // A repeat runs nothing but is still consumed below, so a held key never leaks to the focused
    // control.
    if (!key->isAutoRepeat()) keys_.Press(key->keyCombination());
    return true;
}

}  // namespace platform
