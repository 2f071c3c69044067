/*
 * A routine and the per-frame update run side by side: the routine moves random items from the
 * idle pools to the falling holders, while update handles back, the pause button and the catcher.
 * After each drop the next wait is looked up from the real time elapsed. ImpactVocke returns
 * landed or eaten items to the idle pools, which keeps the drops supplied.
 */
#include "game/minigames/fooddrop/KontrolaVocke.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/platform/Komunikacija.h"
#include "game/start/DodirEkrana.h"

namespace {
struct Prag {
    double doSekundi;
    float interval;
};
// The drop rate climbs with the real time since the start; pauses count too.
constexpr Prag kIntervali[]{{10, 1.5f}, {20, 0.8f}, {40, 0.6f}, {70, 0.5f}, {100, 0.4f}, {200, 0.375f}};
constexpr float kNajkraci = 0.35f;
}  // namespace

// The limits rise, so the first one above `t` wins: at 9.9 s the wait is 1.5 s, at exactly 10 s it
// is 0.8 s, and from 200 s on no limit matches and the shortest wait holds.
float KontrolaVocke::interval(double t) {
    for (const Prag& p : kIntervali)
        if (t < p.doSekundi) return p.interval;
    return kNajkraci;
}

KontrolaVocke::KontrolaVocke() {
    on("palimPauzu", &KontrolaVocke::palimPauzu);
    on("PustiVocku", &KontrolaVocke::PustiVocku);
}

void KontrolaVocke::start() {
    PocetnoVreme = float(time().realtimeSinceStartup());
    if (find("brojacAchivement")) send("brojacAchivement", "PovecajFood");
    startRoutine("Padanje", padanje());
}

engine::Routine KontrolaVocke::padanje() {
    co_await engine::wait(kPrviPad);
    for (;;) {
        PustiVocku();
        co_await engine::wait(interval(time().realtimeSinceStartup() - double(PocetnoVreme)));
    }
}

void KontrolaVocke::PustiVocku() { pusti(random().range(0, 100) < kPokvarenihOd100); }

engine::GameObject* KontrolaVocke::pusti(bool pokvarena) {
    engine::GameObject* bazen = (pokvarena ? PokvareneVockeHolder : OkVockeHolder).get();
    engine::GameObject* pada = (pokvarena ? PokvareneVockeHolder2 : OkVockeHolder2).get();
    // An empty pool skips this drop; the routine tries again after its usual wait.
    if (!bazen || !pada || bazen->childCount() == 0) return nullptr;
    engine::GameObject* vocka = bazen->child(random().range(0, bazen->childCount()));
    // The item changes holder before it wakes, since ImpactVocke tells good from rotten by the
    // holder's name.
    vocka->setParent(pada);
    vocka->setActive(true);  // its fall starts as it wakes (VockaAktivirana)
    return vocka;
}

bool KontrolaVocke::aktivan(const engine::Ref<engine::GameObject>& o) const {
    const engine::GameObject* g = o.get();
    return g && g->activeSelf();
}

void KontrolaVocke::palimPauzu() {
    time().setTimeScale(0);
    if (auto* h = Hud.get()) h->setActive(false);
    if (auto* p = PauseMeni.get()) p->setActive(true);
}

void KontrolaVocke::update() {
    if (Komunikacija::Chartboost) return;
    auto& in = input();
    if (in.backReleased() && !aktivan(PauseMeni) && !aktivan(KrajEkranGame)) {
        palimPauzu();
        return;
    }
    // True for as long as the button is held, so the catcher follows a drag.
    if (!in.getMouseButton(0)) return;
    if (DodirEkrana::pogodi(engine(), HudCamera.get(), kDomet) == "PauzaDugme") {
        palimPauzu();
        return;
    }
    if (aktivan(PauseMeni)) return;
    engine::GameObject* m = Majmun.get();
    engine::Camera* cam = engine::Camera::main(engine());
    if (!m || !cam) return;
    const engine::Vec2 p = in.mousePosition();
    const engine::Vec3 kamera = cam->gameObject().position(), sada = m->position();
    // The depth passed is the catcher's distance from the camera along z, so that x is taken in
    // the catcher's own plane: a camera at z = -10 and a catcher at 0 give 10.
    const float x = cam->screenToWorldPoint({p.x, p.y, sada.z - kamera.z}).x;
    m->setPosition({x, sada.y, sada.z});
}

void KontrolaVocke::onApplicationPause(bool paused) {
    // A game already paused or over stays as it is, so the pause panel does not open over the end
    // screen.
    if (paused && !aktivan(PauseMeni) && !aktivan(KrajEkranGame)) palimPauzu();
}
