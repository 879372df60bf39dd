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
    bool Has(const QKeyCombination& key) const;
    // Runs the key's row; false when the table has none. The keypad's keys
    // count as the main keyboard's.
    bool Press(QKeyCombination key) const;
    bool Press(const QKeySequence& key) const { return !key.isEmpty() && Press(key[0]); }

private:
    struct Row {
        QKeyCombination key;
        Action action;
    };
    const Row* Find(QKeyCombination key) const;
    std::vector<Row> rows_;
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
