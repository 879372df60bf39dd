/*
 * Builds a row of clickable language names in the main window and colours the one in force. A
 * click goes to InterfaceLanguage::Use, whose onSwitched callback, set by LessonProgram, leads
 * back to Update for the recolouring. The labels keep the table's order, so an index into
 * Languages() is also an index into options_.
 */
#include "language_choice.h"

#include "lesson/window/uf_Tarnby.h"
#include "platform/colors.h"
#include "platform/label.h"

namespace tarnby {

namespace {
// Right-aligned against the speed bar's caption; each name in a box of its own.
constexpr double kRight = 880;
constexpr double kTop = 8;
constexpr double kWidth = 64;
constexpr double kHeight = 18;
constexpr double kFontSize = 12;
}  // namespace

LanguageChoice::LanguageChoice(uf_Tarnby::TfMain& main, InterfaceLanguage& language) : language_(language)
{
    const auto& languages = Languages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        auto* label = new platform::TLabel(&main);
        label->SetParent(&main);
        // Counted back from the right edge: with three languages the boxes start at 688, 752 and
        // 816, and the last ends at 880.
        label->SetPosition(kRight - kWidth * double(languages.size() - i), kTop);
        label->SetSize(kWidth, kHeight);
        label->SetStyledSettings(platform::ssFamily | platform::ssStyle);
        label->SetFontSize(kFontSize);
        label->SetWordWrap(false);
        label->SetHorzAlign(platform::TTextAlign::Center);
        label->SetHitTest(true);
        label->SetAccessibleName(QString::fromUtf8(languages[i].name));
        const Language choice = languages[i].language;
        label->OnClick = [this, choice](platform::TObject*) {
            // A click on the language in force does nothing: no reinstalling, no write to the
            // settings.
            if (language_.Current() != choice) language_.Use(choice, true);
        };
        label->SetText(QString::fromUtf8(languages[i].name));
        options_[i] = label;
    }
    // Construction triggers no switch, so the first colouring is done here.
    Update();
}

void LanguageChoice::Update()
{
    const auto& languages = Languages();
    for (std::size_t i = 0; i < languages.size(); ++i)
        options_[i]->SetFontColor(languages[i].language == language_.Current() ? platform::TAlphaColors::Navy
                                                                               : platform::TAlphaColors::Steelblue);
}

platform::TLabel* LanguageChoice::Option(Language language) const
{
    const auto& languages = Languages();
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i].language == language) return options_[i];
    return nullptr;
}

}  // namespace tarnby
