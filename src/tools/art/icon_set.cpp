/*
 * Ties each icon's file name to the function that draws it, so callers can go through the icons
 * without knowing the drawings.
 */
#include "tools/art/icon_set.h"

#include "tools/art/icon_drawings.h"

namespace fd::art {

const std::vector<Icon>& IconSet() {
    // Names and functions are matched by hand and need not be spelled alike, as with "cat_hair"
    // and CategoryHair. The entries are plain function pointers, so a drawing can take nothing but
    // the canvas.
    static const std::vector<Icon> set{
        {"question", icons::Question},
        {"history", icons::History},
        {"options", icons::Options},
        {"hint", icons::Hint},
        {"close", icons::Close},
        {"check", icons::Check},
        {"cancel", icons::Cancel},
        {"lock", icons::Lock},
        {"coin", icons::Coin},
        {"chest", icons::Chest},
        {"roulette", icons::Roulette},
        {"star", icons::Star},
        {"star_empty", icons::StarEmpty},
        {"music", icons::Music},
        {"sfx", icons::Sfx},
        {"language", icons::Language},
        {"back", icons::Back},
        {"video", icons::Video},
        {"players1", icons::Players1},
        {"players2", icons::Players2},
        {"cat_hair", icons::CategoryHair},
        {"cat_eyes", icons::CategoryEyes},
        {"cat_accessories", icons::CategoryAccessories},
        {"cat_other", icons::CategoryOther},
    };
    return set;
}

}  // namespace fd::art
