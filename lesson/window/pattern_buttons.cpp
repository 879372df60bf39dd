/*
 * Defines the one shared table of the five panels' starting sizes.
 */
#include "pattern_buttons.h"

namespace uf_Tarnby {

const std::array<TPanelSize, 5> PatternPanelLoadSizes{{
    {153, 96}, {282, 129}, {458, 129}, {994, 129}, {993, 120},
}};

}  // namespace uf_Tarnby
