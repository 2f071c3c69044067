/*
 * Runs the bath: the player drags the sponge to put foam on the cat, then the shower to rinse it.
 * update() picks the pressed object by name, sets poceoSundjer or poceoTus for the drag, moves the
 * held piece and lets the other glide back to its rest place. Soaping sets koristioSundjer, which
 * zavrsiTus() needs, together with no foam being left, before it counts the bath as finished. The
 * results go to KontrolaMacke's static flags and, as messages, to the flies and other scene
 * objects.
 */
#include "game/pet/rooms/Kupatilo.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/DodirEkrana.h"
#include "game/start/ZvuciSve.h"

using engine::Quat;
using engine::Vec3;
using KM = KontrolaMacke;

namespace {

constexpr float kKorakVracanja = 0.05f;  // units a frame back to the rest place
// Each frame covers a twentieth of the remaining turn, so the rotation starts quickly and eases
// in.
constexpr float kDeoOkreta = 0.05f;      // of the way to the target rotation, each frame
constexpr const char* kTagPene = "penatag";
constexpr const char* kImePene = "Pena(Clone)";

// Where the held pieces turn to, on the cat's right (x > 0) and left.
const Vec3 kTusDesno{0, 22, 337}, kTusLevo{0, 22, 22};
const Vec3 kSundjerDesno{349, 254, 68}, kSundjerLevo{352, 289, 80};

bool sadrzi(const std::string& s, const char* deo) { return s.find(deo) != std::string::npos; }

}  // namespace

void Kupatilo::start() {
    if (Tus) {
        // The scene placement is the rest pose that vrati() returns to, so it has to be read
        // before the piece is first moved.
        tusPocetak = Tus->position();
        tusOkret = Tus->rotation();
    }
    if (Sundjer) {
        sundjerPocetak = Sundjer->position();
        sundjerOkret = Sundjer->rotation();
    }
    // The cat asks for a bath: the sponge wiggles to show where to start.
    if (KM::TraziDaSeKupa) pustiAnimaciju(Sundjer.get(), "sundjer");
}

void Kupatilo::onEnable() {
    KM::DaLiJeUKupatilo = true;
    send("Dugmici", "IzracnajEnergijuKupatila");
}

void Kupatilo::onDisable() {
    KM::DaLiJeUKupatilo = false;
    KM::ImaPenu = false;
    // Foam belongs to one visit: the pieces are found by the tag napraviPenu() gives them, and the
    // sponge has to be used again next time.
    for (auto* p : engine().findAllWithTag(kTagPene)) engine().destroy(p);
    koristioSundjer = false;
}

void Kupatilo::update() {
    // Looked up afresh each frame, so the flag follows foam removed by other code too.
    KM::ImaPenu = engine().findWithTag(kTagPene) != nullptr;

    auto& in = input();
    if (in.getMouseButtonDown(0)) {
        // The result is matched by part of a name, and the first match wins, so one press starts
        // at most one action.
        rez = DodirEkrana::pogodi(engine(), nullptr, 50);
        if (sadrzi(rez, "Sundjer")) {
            zapocniSundjer();
        } else if (sadrzi(rez, "Tus")) {
            zapocniTus();
            if (ctrlZvuka) ctrlZvuka->PustiLoop(kZvukTus);
        } else if (sadrzi(rez, "Slavina")) {
            if (ctrlZvuka) ctrlZvuka->PustiLoop(kZvukSlavina);
        }
    }
    if (in.getMouseButtonUp(0)) {
        // The release goes by what is being held, not by what is under the pointer, so letting go
        // anywhere ends the drag.
        if (poceoTus) {
            zavrsiTus();
            if (ctrlZvuka) ctrlZvuka->ZaustaviLoop(kZvukTus);
        } else if (poceoSundjer) {
            zavrsiSundjer();
        }
    }

    auto* kamera = engine::Camera::main(engine());
    const engine::Vec2 mis = in.mousePosition();
    // Without a main camera the point falls back to the origin.
    const Vec3 tacka = kamera ? kamera->screenToWorldPoint({mis.x, mis.y, kDubina}) : Vec3{};

    if (auto* tus = Tus.get()) {
        if (poceoTus) {
            Vec3 p = tus->position();
            // Only x and y follow the pointer; the piece keeps its own depth.
            tus->setPosition({tacka.x, tacka.y, p.z});
            Vec3 cilj = tacka.x > sredisteMacke.x ? kTusDesno : kTusLevo;
            tus->setRotation(Quat::slerp(tus->rotation(), Quat::euler(cilj), kDeoOkreta));
            // The wet reaction needs only a horizontal match, so holding the shower anywhere above
            // or below the cat's middle counts.
            if (std::fabs(tus->position().x - sredisteMacke.x) < kPolaSirinePene) mokraReakcija();
        } else {
            vrati(*tus, tusPocetak, tusOkret);
        }
    }
    if (auto* sun = Sundjer.get()) {
        if (poceoSundjer) {
            Vec3 p = sun->position();
            sun->setPosition({tacka.x, tacka.y, p.z});
            // Counts frames with the sponge held, on or off the cat; napraviPenu() uses it to vary
            // the foam sizes and space out the bubbles.
            ++brojacPena;
            const Vec3 naMacki = tacka - sredisteMacke;
            const bool desno = naMacki.x > 0;
            const Quat cilj = Quat::euler(desno ? kSundjerDesno : kSundjerLevo);
            sun->setRotation(Quat::slerp(sun->rotation(), cilj, kDeoOkreta));
            const float x = std::fabs(naMacki.x), y = naMacki.y;
            // The foam zone is a box around the cat's centre whose lower edge depends on the side:
            // just above the centre on the right, kDnoPeneLevo on the left.
            const bool uZoni = x < kPolaSirinePene && y < kVisinaPene && (desno ? y > 0 : y >= kDnoPeneLevo);
            if (uZoni) {
                napraviPenu(desno, tacka, cilj);
            } else {
                praviPenu = false;
            }
        } else {
            vrati(*sun, sundjerPocetak, sundjerOkret);
        }
    }
}

// Called every frame for a piece that is not held. The position moves at a constant rate, one unit
// in 20 frames, while the rotation eases.
void Kupatilo::vrati(engine::GameObject& o, Vec3 mesto, Quat okret) {
    o.setPosition(Vec3::moveTowards(o.position(), mesto, kKorakVracanja));
    o.setRotation(Quat::slerp(o.rotation(), okret, kDeoOkreta));
}

// Runs for every frame the sponge is in the zone, so each call adds one piece of foam when a
// prefab is wired. The bubbles, the wet reaction and the flies do not depend on that prefab.
void Kupatilo::napraviPenu(bool desno, Vec3 tacka, Quat okret) {
    if (pena) {
        engine::GameObject& p = engine().instantiate(*pena);
        p.setPosition(Sundjer ? Sundjer->position() : tacka);
        p.setRotation(okret);
        p.setTag(kTagPene);
        if (desno) {
            // Scaled before it is attached: a size in the world.
            float s = brojacPena % 5 == 0 ? 0.2f : (brojacPena % 7 == 0 ? 0.3f : 0.4f);
            // The first test wins: count 35 gives 0.2 although 7 divides it too, 21 gives 0.3 and
            // 22 gives 0.4.
            p.setLocalScale({s, s, s});
            p.setParent(celaMacka.get());
        } else {
            // Attached first: a size relative to the cat.
            p.setParent(celaMacka.get());
            // Here 12 gives 0.2, 6 gives 0.3 and 7 gives 0.4.
            float s = brojacPena % 4 == 0 ? 0.2f : (brojacPena % 6 == 0 ? 0.3f : 0.4f);
            p.setLocalScale({s, s, s});
        }
        p.setActive(true);
    }
    // Every 40th held frame makes a sound and a bubble effect, provided the sponge is in the zone
    // on that frame.
    if (brojacPena % 40 == 0) {
        if (ctrlZvuka) ctrlZvuka->PustiZvuk(kZvukMehurici);
        if (mehurici) {
            engine::GameObject& m = engine().instantiate(*mehurici);
            m.setPosition({tacka.x, tacka.y, -2});
            m.setRotation(Quat::identity());
            m.setActive(true);
        }
    }
    mokraReakcija();
    praviPenu = desno;
    if (desno) send("Muve", "SmanjiStroku");
}

void Kupatilo::zapocniSundjer() {
    zaustaviAnimaciju(Sundjer.get());
    // Unlike poceoSundjer, this stays set after the release, so the shower can tell that soap was
    // used.
    koristioSundjer = true;
    poceoSundjer = true;
    KM::DaLiJeOkupana = false;  // the cleanliness rise waits while soaping
    sviHintovi(false);
}

void Kupatilo::zavrsiSundjer() {
    poceoSundjer = false;
    premium(161);
    // Rearms mokraReakcija(), so the next stroke of sponge or shower can trigger it once more.
    animacijaJednom = true;
    // Only the first soaping since the last finished rinse sets the flag again here; after further
    // ones it stays false until zavrsiTus() completes a rinse.
    if (!vecKoristioSundjer) {
        vecKoristioSundjer = true;
        KM::DaLiJeOkupana = true;
    }
    hint(0, false);
    hint(1, false);
    hint(2, true);
    pustiAnimaciju(Tus.get(), "Tus");
    send("Muve", "StaniSmanjiStroku");
}

void Kupatilo::zapocniTus() {
    zaustaviAnimaciju(Tus.get());
    poceoTus = true;
    if (vodaTus) vodaTus->play();
    sviHintovi(false);
    // The flies are reduced only when the cat was soaped first; water alone leaves them as they
    // are.
    if (koristioSundjer) {
        send("Muve", "SmanjiMuve");
        send("Muve", "SmanjiStroku");
    }
}

// Ends a shower stroke in one of two ways. With foam left, or without soap, the bath is not
// finished: the shower wiggles and the cat keeps asking only if foam remains. Otherwise the bath
// is complete, and the flags, hints and flies are settled.
void Kupatilo::zavrsiTus() {
    poceoTus = false;
    if (vodaTus) vodaTus->stop();
    animacijaJednom = true;
    log().info(std::string(" Zavrsio Tusiranje ") + (koristioSundjer ? "True" : "False"));
    // Foam is looked up here by the name its instances carry, not by the tag.
    const bool imaPene = find(kImePene) != nullptr;
    if (imaPene || !koristioSundjer) {
        premium(161);
        if (imaPene) {
            pustiAnimaciju(Tus.get(), "Tus");
            KM::TraziDaSeKupa = true;
        }
        return;
    }
    log().info(" Zavrsio Tusiranje1");
    koristioSundjer = false;
    premium(17);
    if (auto* k = SkriptaMacka.get()) k->PustiXiZaoReakcijuJednom();
    KM::TraziDaSeKupa = false;
    KM::DaLiJeOkupana = true;
    sviHintovi(false);
    startRoutine(nakon(3, &Kupatilo::proveriTutorijal));
    if (ctrlZvuka) ctrlZvuka->ZaustaviLoop(ZvuciSve::kZujanjeMuva);
    send("Muve", "UgasiMuve");
    // Cleared with koristioSundjer above, so the next bath begins like the first.
    vecKoristioSundjer = false;
}

void Kupatilo::proveriTutorijal() { send("Glavni", "ProveriTutorijal", 2); }

// One reaction per stroke: update() and napraviPenu() call this frame after frame, and the latch
// lets only the first call through until a release sets it again.
void Kupatilo::mokraReakcija() {
    if (!animacijaJednom) return;
    animacijaJednom = false;
    premium(1);
    startRoutine(nakon(0.05f, &Kupatilo::pokaziPranje));
}

// Runs a member function once after a delay, which lets the wet reaction and the tutorial check
// share one routine.
engine::Routine Kupatilo::nakon(float sekundi, void (Kupatilo::*posao)()) {
    co_await engine::wait(sekundi);
    (this->*posao)();
}

void Kupatilo::premium(int anim) {
    if (auto* k = SkriptaMacka.get()) k->PremiumAnimacije(anim);
}

void Kupatilo::hint(size_t i, bool vidljiv) {
    // Indices beyond the wired hints and empty entries are skipped, so callers can name hints 0 to
    // 2 in a scene that has fewer.
    if (i < deloviTutorijala.size())
        if (auto* h = deloviTutorijala[i].get()) h->setActive(vidljiv);
}

void Kupatilo::sviHintovi(bool vidljiv) {
    for (size_t i = 0; i < deloviTutorijala.size(); ++i) hint(i, vidljiv);
}

// A null object or one without an Animation component is ignored, so callers pass their references
// unchecked.
void Kupatilo::pustiAnimaciju(engine::GameObject* o, const char* ime) {
    if (auto* a = o ? o->getComponent<engine::Animation>() : nullptr) a->play(ime);
}

void Kupatilo::zaustaviAnimaciju(engine::GameObject* o) {
    if (auto* a = o ? o->getComponent<engine::Animation>() : nullptr) a->stop();
}
