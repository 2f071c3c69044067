/*
 * Gathers in one call the resets of the game's static state, so that tests sharing a process don't
 * inherit each other's values. Most classes clear their own fields through a static reset method,
 * while a few public fields are assigned here directly. The function takes no engine and returns
 * nothing, and running it again simply writes the start values once more.
 */
#include "support/GameStatics.h"

#include "game/helpers/SortingSlojevi.h"
#include "game/minigames/fooddrop/ImpactVocke.h"
#include "game/minigames/jump/HolderPrekidaciPlatforme.h"
#include "game/minigames/jump/Pudla.h"
#include "game/minigames/jump/SveKoske.h"
#include "game/minigames/spikes/KontrolaRibe.h"
#include "game/minigames/spikes/PreprekeLevoDesno.h"
#include "game/minigames/spikes/menjanjePozadineKamere.h"
#include "game/minigames/mastermind/PocetniMastermind.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/helpers/DebugText.h"
#include "game/helpers/ScreenShot.h"
#include "game/pet/slotHranaRandom.h"
#include "game/pet/slotHranaRandom1.h"
#include "game/pet/slotHranaRandom2.h"
#include "game/pet/rooms/spavacaSoba.h"
#include "game/platform/AdMobNativeAd.h"
#include "game/platform/ThinkBubbles.h"
#include "game/platform/AdManager.h"
#include "game/platform/CheckTouch.h"
#include "game/platform/Komunikacija.h"
#include "game/platform/_GameStart.h"
#include "game/start/DestroyEffect.h"
#include "game/start/TragZvukova.h"
#include "game/ui/kontrolaEkrana.h"

namespace support {

// GameStatics calls this from its constructor and its destructor; as a fixture's first member,
// that means before the engine is built and after it is destroyed, so nothing called here may need
// a live engine. A new static that the game changes needs its reset added here, or its last value
// carries into the next test.
void resetGameStatics() {
    KontrolaMacke::resetStatics();
    KontrolaEnergija::resetStatics();
    kontrolaEkrana::resetStatics();
    Komunikacija::resetStatics();
    spavacaSoba::resetStatics();
    _GameStart::resetStatics();
    AdManager::resetStatics();
    TragZvukova::resetStatics();
    ThinkBubbles::resetStatics();
    AdMobNativeAd::resetStatics();
    ScreenShot::resetStatics();
    DebugText::resetStatics();
    SortingSlojevi::ponisti();
    // The assignment runs right to left, so HranaTreca takes 0 first and HranaPrva last, leaving
    // all three at 0.
    slotHranaRandom::HranaPrva = slotHranaRandom1::HranaDruga = slotHranaRandom2::HranaTreca = 0;
    DestroyEffect::resetStatics();
    // The jump game.
    Pudla::resetStatics();
    HolderPrekidaciPlatforme::resetStatics();
    SveKoske::resetStatics();
    // Cat vs Spikes.
    KontrolaRibe::resetStatics();
    PreprekeLevoDesno::resetStatics();
    menjanjePozadineKamere::resetStatics();
    // The code-breaking game.
    PocetniMastermind::resetStatics();
    // The food-drop game.
    ImpactVocke::resetStatics();
    // A look a test gave the tap meter; the single-instance pointers follow their objects.
    CheckTouch::ChestTouchPrefab = nullptr;
}

}  // namespace support
