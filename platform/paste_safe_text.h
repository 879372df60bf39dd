#pragma once
// A text box of several lines that a paste with nothing in it leaves alone.
//
// With no program owning the clipboard (a fresh login, or the program copied
// from has closed), X11 hands Qt a clipboard of no formats at all, and Qt 6.4's
// text control crashes inserting it (Ctrl+V, Shift+Insert, a middle click).
// Every text box of several lines is made as this one. One-line fields paste
// the clipboard's text, which is empty then, and need no guard.
#include <QPlainTextEdit>

class QMimeData;

namespace platform {

// True when source holds something a plain text box can insert.
bool HasTextToInsert(const QMimeData* source);

class PasteSafeTextEdit : public QPlainTextEdit {
public:
    explicit PasteSafeTextEdit(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace platform
