#pragma once
// The teacher's choice of the interface's language in the window: the three
// languages' names in small type at the top, between the title and the speed
// bar, out of the lesson's way. A click switches at once and is remembered;
// the language in force stands in the darker ink.
#include "interface_language.h"

#include <array>

namespace platform {
class TLabel;
}
namespace uf_Tarnby {
class TfMain;
}

namespace tarnby {

class LanguageChoice {
public:
    LanguageChoice(uf_Tarnby::TfMain& main, InterfaceLanguage& language);
    LanguageChoice(const LanguageChoice&) = delete;
    LanguageChoice& operator=(const LanguageChoice&) = delete;

    // Marks the language in force.
    void Update();
    platform::TLabel* Option(Language language) const;

private:
    InterfaceLanguage& language_;
    std::array<platform::TLabel*, 3> options_{};
};

}  // namespace tarnby
