#pragma once
// The bedroom on "SpavanjeRoom": shows how many sleep potions the player owns and flags the
// room as open. Closing the room wakes the cat as far as the flags are concerned.
#include "engine/core/Component.h"

namespace engine { class TextMesh; }

class spavacaSoba : public engine::Component {
public:
    // The bedroom is open.
    static inline bool USpavacojSobi = false;
    static void resetStatics() { USpavacojSobi = false; }

    // Scene-wired: the count of potions.
    engine::Ref<engine::TextMesh> kolicinaPotionsTXT;

    spavacaSoba();
    // Also the named message "PodesiBrojPotiona" (sent after a potion is drunk).
    void PodesiBrojPotiona();

    void onEnable() override;
    void onDisable() override;
};
