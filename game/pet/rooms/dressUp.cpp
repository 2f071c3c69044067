/*
 * Steps the cat through its glasses and outfits from two buttons and stores each choice. On a
 * release over a button, update calls SledeceNaocare or SledeceOdelo; both begin with an effect
 * and finish in krajPromene, which sets the change flags, makes the cat pose and starts the
 * delayed tutorial check. The glasses go on from the member loaded in start, the outfit from the
 * number in the store. Each frame update also ties the first point of each line to its marker.
 */
#include "game/pet/rooms/dressUp.h"

#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/Odela.h"
#include "game/start/Kljucevi.h"
#include "game/start/ZvuciSve.h"

namespace {
constexpr float kDometPika = 30;
constexpr const char* kDugme = "Duggme";
}  // namespace

void dressUp::start() {
    BrojTrenutnoOdelo = Kljuc::odelo.get(prefs());
    BrojTrenutneNaocare = Kljuc::naocare.get(prefs());
}

void dressUp::onEnable() {
    promeniStajling = false;
    KontrolaMacke::DaLiJeUDressUPSoba = true;
    KontrolaMacke::DaLiJePromenioJednuKombinaciju = false;
}

void dressUp::onDisable() { KontrolaMacke::DaLiJeUDressUPSoba = false; }

void dressUp::update() {
    for (size_t i = 0; i < Linije.size() && i < Tacke.size(); ++i) {
        auto* l = Linije[i].get();
        auto* t = Tacke[i].get();
        if (!l || !t || l->positions.empty()) continue;
        engine::Vec3 p = t->position();
        // A line that keeps local positions needs the marker's world point in its own space, or
        // its end would shift with the object's transform.
        l->positions[0] = l->useWorldSpace ? p : l->gameObject().inverseTransformPoint(p);
    }

    auto d = dodir_.procitaj(engine(), HudCamera.get(), kDometPika);
    // Any object with this text in its name clicks and squashes, though only the two names below
    // act on release.
    if (d.pritisnuto.find(kDugme) != std::string::npos) {
        zvuk(kZvukPritiska);
        AnimacijaDugmeta::pritisniDuggme(find(d.pritisnuto));
    }
    if (d.pusteno.find(kDugme) != std::string::npos) {
        log().info(d.pusteno);
        if (d.pusteno == kDugmeNaocare) {
            zvuk(kZvukKlika);
            SledeceNaocare();
        } else if (d.pusteno == kDugmeOdelo) {
            zvuk(kZvukKlika);
            SledeceOdelo();
        }
    }
}

void dressUp::SledeceNaocare() {
    prikaziEfekat(0);
    // After the last pair comes none (-1). A stored index outside the cycle also leads to none.
    const int n = int(Naocare.size());
    // With three pairs the index runs 0, 1, 2, -1 and then 0 again; with an empty list it stays at
    // -1.
    const int broj = (BrojTrenutneNaocare < -1 || BrojTrenutneNaocare >= n - 1) ? -1 : BrojTrenutneNaocare + 1;
    BrojTrenutneNaocare = broj;
    // At -1 no index matches, so every pair is hidden.
    for (size_t i = 0; i < Naocare.size(); ++i)
        if (auto* n = Naocare[i].get()) n->setActive(int(i) == broj);
    Kljuc::naocare.set(prefs(), broj);
    krajPromene();
}

void dressUp::SledeceOdelo() {
    prikaziEfekat(1);
    const int sacuvano = Kljuc::odelo.get(prefs());
    // After the last outfit comes the first; so does anything outside the range, so that a
    // damaged stored number cannot count on past the outfits.
    const int broj = (sacuvano >= Odela::kPoslednje || sacuvano < 0) ? 0 : sacuvano + 1;
    BrojTrenutnoOdelo = broj;
    if (auto* m = Odelo.get()) m->mainTexture = Odela::ucitaj(resources(), log(), broj);
    Kljuc::odelo.set(prefs(), broj);
    krajPromene();
}

void dressUp::prikaziEfekat(size_t i) {
    if (i >= Efekti.size()) return;
    if (auto* e = Efekti[i].get()) {
        // Shown again from its start, also when the last change's effect still plays.
        e->setActive(false);
        e->setActive(true);
    }
}

void dressUp::krajPromene() {
    promeniStajling = true;
    KontrolaMacke::DaLiJePromenioJednuKombinaciju = true;
    if (auto* k = SkriptaMacka.get()) k->PremiumAnimacije(kPoziranje);
    startRoutine(proveriTutorijal());
}

engine::Routine dressUp::proveriTutorijal() {
    co_await engine::wait(2);
    // Quick changes leave several of these waiting at once; the first to finish clears the flag,
    // and the others send nothing.
    if (jednom) {
        jednom = false;
        send("Glavni", "ProveriTutorijal", 0);
    }
}

void dressUp::zvuk(int n) {
    if (auto* z = ctrlZvuka.get()) z->PustiZvuk(n);
}
