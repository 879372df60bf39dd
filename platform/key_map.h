#pragma once
// Keys a whole window answers, whatever control has the keyboard focus: a
// table of rows, each a key (spelt as QKeySequence spells it: "F11",
// "Ctrl+F", "Esc", "PgDown", "1") and what it does. A window hands every key
// press to its map before any control sees it; a key with no row goes on to
// the controls as before.
#include <QKeyCombination>
#include <QKeySequence>
#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

class TKeyMap {
public:
    using Action = std::function<void()>;

    // A row of the table. A later row for the same key replaces the earlier.
    void Add(const QKeySequence& key, Action action);
    // The key's row goes (its owner is going).
    void Remove(const QKeySequence& key);
    // The keys of the table, in the order their rows were added.
    std::vector<QKeyCombination> Keys() const;
    bool Has(const QKeyCombination& key) const;
    // Runs the key's row, or the any-key action while it is active; false
    // when neither takes the key. The keypad's keys
    // count as the main keyboard's.
    bool Press(QKeyCombination key) const;
    bool Press(const QKeySequence& key) const { return !key.isEmpty() && Press(key[0]); }

    // While `active` holds, every key goes to `action` instead of its row (a
    // screen that any key takes away). Modifier keys pressed alone included:
    // the action decides what they do.
    void SetAnyKey(std::function<bool()> active, std::function<void(QKeyCombination)> action);
    // Whether a key press is the table's: it has a row, or any key is taken now.
    bool Takes(QKeyCombination key) const;

private:
    struct Row {
        QKeyCombination key;
        Action action;
    };
    const Row* Find(QKeyCombination key) const;
    std::vector<Row> rows_;
    std::function<bool()> anyKeyActive_;
    std::function<void(QKeyCombination)> anyKey_;
};

// Takes the key presses meant for `window` (or any widget inside it) before
// the focused widget does, and hands them to the map. Held keys do not repeat
// a row: one press, one action.
class KeyMapFilter final : public QObject {
public:
    KeyMapFilter(QWidget& window, const TKeyMap& keys);
    ~KeyMapFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    const TKeyMap& keys_;
};

}  // namespace platform
