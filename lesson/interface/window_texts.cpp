/*
 * Sets each text once when it is added and keeps its setter beside the source text, so
 * Retranslate() can look it up and set it again.
 */
#include "window_texts.h"

#include "interface_text.h"

namespace tarnby {

void WindowTexts::KeepTitle(QWidget* window, const char* source)
{
    QPointer<QWidget> guard(window);
    Add([guard](const QString& text) {
        if (guard) guard->setWindowTitle(text);
    }, source);
}

void WindowTexts::Add(std::function<void(const QString&)> set, const char* source)
{
    set(Tr(context_, source));
    // Only the pointer to source is kept, so it must outlive this object, as a literal does.
    texts_.emplace_back(std::move(set), source);
}

void WindowTexts::Retranslate()
{
    for (const auto& text : texts_) text.first(Tr(context_, text.second));
}

}  // namespace tarnby
