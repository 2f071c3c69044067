/*
 * Registers sorting layers by name: the back two get -3 and -2, TextMeni 5, level with
 * kSlojKarticaIgre.
 */
#include "game/helpers/SortingSlojevi.h"
#include "scenes/draw/Slojevi.h"

namespace scenes {

void imenujSlojeve() {
    SortingSlojevi::imenuj("IzaSvega", kSlojSoba - 2);
    SortingSlojevi::imenuj("Zadnji", kSlojSoba - 1);
    SortingSlojevi::imenuj("ispred", kSlojIspred);
    SortingSlojevi::imenuj("TextMeni", kSlojEkran + 1);
}

}  // namespace scenes
