// The pet controller's food part: dragging food to the mouth, eating or refusing, the food
// gliding back to its plate, the plates' availability, the shared refill countdown (kept
// across a mini-game) and the reward that unlocks the second and third plate.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/TanjirHrane.h"
#include "game/pet/kuhinjaHrana.h"
#include "game/platform/AdManager.h"
#include "game/platform/ClickButton.h"
#include "game/start/Kljucevi.h"

using engine::Routine;

namespace {

constexpr const char* kOdbrojavanje = "FoodRefresh";

// Compares the whole name, unlike slotHrane, which looks for a part of it. A pepper whose object
// name gained a suffix would still find its plate but be eaten as an ordinary food.
bool jePapricica(const std::string& ime) {
    return ime == "HranaTreciSlot777" || ime == "HranaPrviSlot777" || ime == "HranaDrugiSlot777";
}

}  // namespace

bool KontrolaMacke::IsWaitingUnifiedFoodRefresh() { return instance && instance->waitingUnifiedFoodRefresh; }
bool KontrolaMacke::IsSecondFoodSlotUnlocked() { return instance && instance->unlockSecondFoodSlot; }
bool KontrolaMacke::IsThirdFoodSlotUnlocked() { return instance && instance->unlockThirdFoodSlot; }

// Matches by substring, so "HranaDrugiSlot777" still gives plate 1. Callers must check for -1
// before indexing the per-plate arrays.
int KontrolaMacke::slotHrane(const std::string& ime) {
    if (ime.find("HranaPrviSlot") != std::string::npos) return 0;
    if (ime.find("HranaDrugiSlot") != std::string::npos) return 1;
    if (ime.find("HranaTreciSlot") != std::string::npos) return 2;
    return -1;
}

bool KontrolaMacke::slotDostupan(int slot) const {
    return slot == 0 || (slot == 1 && unlockSecondFoodSlot) || (slot == 2 && unlockThirdFoodSlot);
}

// ------------------------------------------------------------------ plates

void KontrolaMacke::pokreniHranu() {
    // The stored unlocks are read before the first lock pass, which would otherwise hide plates
    // the player already owns.
    unlockSecondFoodSlot = Kljuc::unlockSecondFoodSlot.get(prefs()) == 1;
    unlockThirdFoodSlot = Kljuc::unlockThirdFoodSlot.get(prefs()) == 1;
    RefreshFoodSlotLockState();
    RefreshFoodUI();
    if (foodRewardButton) {
        // Drops the handler of an earlier start, so one click does not run the reward twice.
        if (nagradaKlikId_) foodRewardButton->removeClickHandler(nagradaKlikId_);
        engine::Ref<KontrolaMacke> ja(this);
        nagradaKlikId_ = foodRewardButton->addClickHandler([ja] {
            if (auto* k = ja.get()) k->OnFoodRewardButtonClicked();
        });
    }
    RefreshFoodUI();
    // A saved countdown replaces the normal filling of the plates. The time left is raised to at
    // least one second, and bit i of the mask restores the mark of plate i.
    if (runtimeFoodStateValid && runtimeFoodStateWaiting) {
        foodRefreshRemainSeconds = std::max(1.0f, runtimeFoodStateRemainSeconds);
        for (int i = 0; i < 3; ++i) pendingFoodRefillSlots[i] = (runtimePendingFoodMask >> i) & 1;
        // Run again because the restored mask may mark a plate that is locked; this pass clears
        // such marks.
        RefreshFoodSlotLockState();
        // The plates come back as they were left: those waiting empty, the others with a food
        // (this scene's plates start empty, and a running countdown keeps the plates from
        // filling themselves).
        for (int i = 0; i < 3; ++i) {
            if (!slotDostupan(i) || !HolderHranaSve || i >= HolderHranaSve->childCount()) continue;
            if (pendingFoodRefillSlots[i]) TanjirHrane::sakrijSve(*HolderHranaSve->child(i));
            else napuniOdmah(i);
        }
        StartUnifiedFoodRefresh();
    } else {
        for (int i = 0; i < 3; ++i) EnsureFoodOnSlot(i);
    }
}

// Only hides locked plates and drops their refill marks; showing a plate that became available is
// left to EnsureFoodOnSlot and napuniOdmah.
void KontrolaMacke::RefreshFoodSlotLockState() {
    if (!HolderHranaSve) return;
    for (int i = 0; i < HolderHranaSve->childCount(); ++i) {
        if (slotDostupan(i)) continue;
        if (i < 3) pendingFoodRefillSlots[i] = false;
        HolderHranaSve->child(i)->setActive(false);
    }
}

void KontrolaMacke::EnsureFoodOnSlot(int slot) {
    if (!HolderHranaSve || slot < 0 || slot >= HolderHranaSve->childCount() || !slotDostupan(slot)) return;
    engine::GameObject& tanjir = *HolderHranaSve->child(slot);
    TanjirHrane::ocisti(tanjir);
    tanjir.setActive(true);
    TanjirHrane::pokaziTanjir(tanjir);
    if (TanjirHrane::ocisti(tanjir)) return;
    // Switching the component off and on forces a fresh enable even if it was already on.
    if (auto* dopuna = tanjir.getComponent<kuhinjaHrana>()) {
        dopuna->setEnabled(false);
        dopuna->setEnabled(true);
    }
}

// Shows a random food directly, so it also works while a countdown keeps the plates from filling
// themselves. The holder and the index are not checked here; the caller must do that.
void KontrolaMacke::napuniOdmah(int slot) {
    engine::GameObject& tanjir = *HolderHranaSve->child(slot);
    tanjir.setActive(true);
    TanjirHrane::pokaziTanjir(tanjir);
    if (!TanjirHrane::ocisti(tanjir)) TanjirHrane::pokazi(tanjir, TanjirHrane::izvuci(random()));
}

void KontrolaMacke::RefreshFoodUI() {
    if (foodRewardButton)
        foodRewardButton->gameObject().setActive(Kuhinja && (!unlockSecondFoodSlot || !unlockThirdFoodSlot));
    if (foodRefreshCountdownText) {
        bool vidi = Kuhinja && waitingUnifiedFoodRefresh;
        foodRefreshCountdownText->gameObject().setActive(vidi);
        if (vidi) {
            // Rounds up, so 0.2 seconds left shows as 1s and 29.3 as 30s; the clamp keeps a
            // frame's overshoot from showing a negative number.
            int sekunde = int(std::ceil(std::max(0.0f, foodRefreshRemainSeconds)));
            foodRefreshCountdownText->text = "整体食物刷新: " + std::to_string(sekunde) + "s";
        }
    }
}

// ------------------------------------------------------------------ the shared countdown

void KontrolaMacke::StartUnifiedFoodRefresh() {
    // Replaces a running countdown, so two never subtract time together. A positive remainder is
    // continued and anything else starts the full delay: 12.4 left resumes at 12.4, while 0 starts
    // at 30 with the default delay.
    stopRoutine(kOdbrojavanje);
    float s = foodRefreshRemainSeconds > 0 ? foodRefreshRemainSeconds : foodRefreshDelaySeconds;
    foodRefreshRemainSeconds = std::max(1.0f, s);
    startRoutine(kOdbrojavanje, odbrojavanjeDopune());
    SaveRuntimeFoodState();
}

Routine KontrolaMacke::odbrojavanjeDopune() {
    waitingUnifiedFoodRefresh = true;
    RefreshFoodUI();
    float sekunda = 0;
    while (foodRefreshRemainSeconds > 0) {
        co_await engine::nextFrame();
        float dt = time().deltaTime();
        foodRefreshRemainSeconds -= dt;
        sekunda += dt;
        // Saves about once a second rather than every frame. Subtracting 1 instead of zeroing
        // carries the leftover: 1.02 leaves 0.02 for the next second.
        if (sekunda >= 1) {
            sekunda -= 1;
            SaveRuntimeFoodState();
        }
    }
    // Lowered before the plates are filled, because they do not fill themselves while the
    // countdown is on.
    waitingUnifiedFoodRefresh = false;
    foodRefreshRemainSeconds = 0;
    for (int i = 0; i < 3; ++i) {
        if (!pendingFoodRefillSlots[i]) continue;
        EnsureFoodOnSlot(i);
        pendingFoodRefillSlots[i] = false;
    }
    ClearRuntimeFoodState();
    RefreshFoodUI();
}

void KontrolaMacke::SaveRuntimeFoodState() {
    runtimeFoodStateValid = true;
    runtimeFoodStateWaiting = waitingUnifiedFoodRefresh;
    runtimeFoodStateRemainSeconds = foodRefreshRemainSeconds;
    // One bit for each waiting plate: plates 0 and 2 give 1 + 4 = 5.
    runtimePendingFoodMask = 0;
    for (int i = 0; i < 3; ++i)
        if (pendingFoodRefillSlots[i]) runtimePendingFoodMask |= 1 << i;
}

void KontrolaMacke::ClearRuntimeFoodState() {
    runtimeFoodStateValid = runtimeFoodStateWaiting = false;
    runtimeFoodStateRemainSeconds = 0;
    runtimePendingFoodMask = 0;
}

void KontrolaMacke::onApplicationQuit() {
    izlazi_ = true;
    ClearRuntimeFoodState();
}

// ------------------------------------------------------------------ the reward

void KontrolaMacke::OnFoodRewardButtonClicked() {
    if (unlockSecondFoodSlot && unlockThirdFoodSlot) {
        RefreshFoodUI();
        return;
    }
    if (!AdManager::instance) return;
    // The video may outlast this controller, so the callback holds a reference it can test, and
    // takes the engine separately to reach the preferences when the controller is gone.
    engine::Ref<KontrolaMacke> ja(this);
    engine::Engine* e = &engine();
    AdManager::instance->ShowVideo([ja, e] {
        if (auto* k = ja.get()) {
            k->dodeliTanjire();
            return;
        }
        // The kitchen is gone (the scene changed while the video played): the plates stay earned.
        Kljuc::unlockSecondFoodSlot.set(e->prefs(), 1);
        Kljuc::unlockThirdFoodSlot.set(e->prefs(), 1);
        e->prefs().save();
    });
}

void KontrolaMacke::dodeliTanjire() {
    // Remembers which plates were locked before both flags are set, so a plate that was already
    // available gets no new refill mark.
    const bool bioZakljucan[3] = {false, !unlockSecondFoodSlot, !unlockThirdFoodSlot};
    unlockSecondFoodSlot = unlockThirdFoodSlot = true;
    Kljuc::unlockSecondFoodSlot.set(prefs(), 1);
    Kljuc::unlockThirdFoodSlot.set(prefs(), 1);
    prefs().save();
    RefreshFoodSlotLockState();
    RefreshFoodUI();
    for (int i = 1; i < 3; ++i) {
        if (!bioZakljucan[i]) continue;
        // While the countdown runs the new plates stand empty and fill with the others at its end.
        if (waitingUnifiedFoodRefresh) pendingFoodRefillSlots[i] = true;
        EnsureFoodOnSlot(i);
    }
    // Saves the new marks at once, so a scene change before the next one-second save does not lose
    // them.
    if (waitingUnifiedFoodRefresh) SaveRuntimeFoodState();
    RefreshFoodUI();
}

// ------------------------------------------------------------------ dragging and eating

bool KontrolaMacke::pocniHranu() {
    // Checked before anything changes, so touching a locked plate's food does not disturb another
    // food that is gliding back.
    if ((rez.find("HranaDrugiSlot") != std::string::npos && !unlockSecondFoodSlot) ||
        (rez.find("HranaTreciSlot") != std::string::npos && !unlockThirdFoodSlot))
        return false;
    engine::GameObject* hrana = engine().find(rez);
    if (!hrana) return true;
    // A food still gliding back lands on its plate at once, so no food is left in mid-air.
    if (VratiHranu && Hrana1 && Hrana1.get() != hrana) Hrana1->setPosition(PocetnaPozHrana);
    VratiHranu = false;
    // A cat that wants no more refuses from the start; vuciHranu repeats the test each frame in
    // case the count reaches 0 during the drag.
    necevisedaJede = kolikoDaJede == 0;
    Hrana1 = hrana;
    MozeSlushanje = false;
    PoceoHrana = true;
    PodigoHranu = true;
    int slot = slotHrane(rez);
    if (slot >= 0) {
        engine::Vec3 mesto{kPovratakX[slot], kPovratakY, kPovratakZ};
        // The resting spot is given in the holder's frame and turned into a world position,
        // because the food is moved in world space.
        PocetnaPozHrana = HolderHranaSve ? HolderHranaSve->transformPoint(mesto) : mesto;
    } else {
        PocetnaPozHrana = hrana->position();  // not on a plate: back where it was picked up
    }
    stopRoutine("Cekaj");
    if (!necevisedaJede) postavi(36);
    return true;
}

void KontrolaMacke::vuciHranu() {
    engine::GameObject* hrana = Hrana1.get();
    engine::Camera* cam = engine::Camera::main(engine());
    if (!hrana || !cam) return;
    engine::Vec2 m = input().mousePosition();
    engine::Vec3 w = cam->screenToWorldPoint({m.x, m.y, kDubinaHrane});
    hrana->setPosition({w.x, w.y, hrana->position().z});
    if (kolikoDaJede == 0) necevisedaJede = true;
    if (!necevisedaJede) {
        // Without a mouth point the distance stays 1, which keeps the mouth closed, so the food
        // cannot be eaten.
        float d = 1.0f;
        if (UstaTacka) {
            engine::Vec3 a = hrana->position(), b = UstaTacka->position();
            d = engine::Vec2{a.x - b.x, a.y - b.y}.length();
        }
        // The mouth starts to open within 0.5 units and is fully open at 0. At 0.25 units the
        // value is 1 - 0.5 = 0.5, the least at which pustiHranu lets the cat eat.
        OtvaranjeHrana = 1 - std::min(2 * d, 1.0f);
        if (MackaAnim) MackaAnim->setFloat("JedeFloat", OtvaranjeHrana);
    } else if (animacijaDaNeceDaJede) {
        // Plays the refusal once per drag, not every frame; pustiHranu arms it again on release.
        animacijaDaNeceDaJede = false;
        startRoutine(PustiZvukSakashnjenjem(0.3f, 23));
        ZaustaviMackaZvuk();
        postavi(1);
        startRoutine(nakon(0.01f, [this] { PustiAnimaciju(12); }));
    }
}

void KontrolaMacke::pustiHranu() {
    // Refusal is tested first, since the mouth value is not updated while the cat refuses and may
    // be left from an earlier drag.
    if (necevisedaJede) {
        PoceoHrana = false;
        VratiHranu = true;
        animacijaDaNeceDaJede = true;
        log().info("------Vrati VISE NECE DA JEDE Hranu-----------" + std::to_string(kolikoDaJede));
    } else if (OtvaranjeHrana < 0.5f) {
        PoceoHrana = false;
        VratiHranu = true;
        postavi(1);
        log().info("------Vrati Hranu-----------");
    } else {
        pojediHranu();
        log().info("------Pojedi Hranu-----------");
    }
}

void KontrolaMacke::vratiHranu() {
    engine::GameObject* hrana = Hrana1.get();
    if (hrana) hrana->setPosition(TanjirHrane::primakni(hrana->position(), PocetnaPozHrana, kKorakPovratka));
    // A food that no longer exists also ends the return, or PodigoHranu would stay set. At 0.05 a
    // frame, a food 0.5 units away needs about 10 frames.
    if (!hrana || engine::Vec3::distance(hrana->position(), PocetnaPozHrana) < 0.001f) {
        VratiHranu = false;
        PodigoHranu = false;
        MozeSlushanje = true;
    }
}

void KontrolaMacke::pojediHranu() {
    std::string ime = Hrana1 ? Hrana1->name() : std::string();
    MozeSlushanje = true;
    PoceoHrana = false;
    if (Hrana1) Hrana1->setActive(false);
    const bool ljuto = jePapricica(ime);
    if (ljuto) PokreniPapricicu();
    PodigoHranu = false;
    PustiChiFanReakcijuJednom();

    // A meal makes the cat a little dirtier.
    engine::GameObject* dugmici = find("Dugmici");
    if (auto* potrebe = dugmici ? dugmici->getComponent<KontrolaEnergija>() : nullptr) {
        potrebe->UmanjiEnergijuKupatiloInstant(20);
    } else {
        // Without the needs component the stored value is lowered directly and stops at 0: 15
        // becomes 0, not -5. The dirt check comes after the write so that it can see the new
        // value.
        int c = Kljuc::EnergijaKupatilo.get(prefs(), Kljuc::EnergijaKupatiloZaMacku) - 20;
        Kljuc::EnergijaKupatilo.set(prefs(), std::max(0, c));
        prefs().save();
        PodesiDaLiJePrljava();
    }

    // A pepper counts as eaten even when the cat wants no more food.
    if (kolikoDaJede != 0 || ljuto) {
        PojeoHranu = true;
        PustiAnimaciju(40);
        PustiZvuk(2);
    } else {
        necevisedaJede = true;
    }
    int slot = slotHrane(ime);
    // Marked before the countdown starts, so the state saved there already includes this plate.
    if (slot >= 0) pendingFoodRefillSlots[slot] = true;
    // A meal during a running countdown joins it: a food eaten with 10 seconds left is due back
    // after 10, not after a full delay.
    if (!waitingUnifiedFoodRefresh) StartUnifiedFoodRefresh();
}
