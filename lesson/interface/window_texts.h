#pragma once
// A window's fixed texts (its title, captions, buttons) kept with the source
// text each was read from, so that a language switch reads them all again
// while the window stays open with what the teacher typed in it. Messages a
// window says as it goes are read when said.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace tarnby {

class WindowTexts {
public:
    // Texts are looked up in the translations under this context.
    explicit WindowTexts(const char* context) : context_(context) {}

    // Sets the widget's text (a label's or a button's) now and after every
    // switch; the source is marked for the translations with QT_TRANSLATE_NOOP.
    template <class Widget>
    Widget* Keep(Widget* widget, const char* source)
    {
        QPointer<Widget> guard(widget);
        Add([guard](const QString& text) {
            if (guard) guard->setText(text);
        }, source);
        return widget;
    }
    void KeepTitle(QWidget* window, const char* source);

    // Reads every kept text again in the language now installed.
    void Retranslate();

private:
    void Add(std::function<void(const QString&)> set, const char* source);

    const char* context_;
    std::vector<std::pair<std::function<void(const QString&)>, const char*>> texts_;
};

}  // namespace tarnby
