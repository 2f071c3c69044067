/*
 * Grows a chain of platforms one landing at a time. NamestiNaPoziciji activates the first free
 * platform and sets the height the chain must reach; each SkocioNa message then puts up the next
 * one in Deca order, placed by what the camera shows at that moment, until the height is reached.
 */
#include "game/minigames/jump/HolderPomeranjePlatforme.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/minigames/jump/PomeranjePlatforma.h"
#include "game/start/Kljucevi.h"

namespace {
constexpr float kDuzinaLanca = 15;
}

HolderPomeranjePlatforme::HolderPomeranjePlatforme() { on("SkocioNa", &HolderPomeranjePlatforme::SkocioNa); }

void HolderPomeranjePlatforme::start() {
    Deca.clear();
    for (engine::GameObject* c : gameObject().children()) {
        if (auto* p = c->getComponent<PomeranjePlatforma>()) p->index = int(Deca.size());
        Deca.emplace_back(c);
    }
}

void HolderPomeranjePlatforme::NamestiNaPoziciji(float x, float y, float z) {
    for (engine::GameObject* c : gameObject().children()) {
        if (c->activeSelf()) continue;
        c->setPosition({x, y, z});
        c->setActive(true);
        c->sendMessage("UgasiStrelice");
        visina = y + kDuzinaLanca;
        return;
    }
    log().warning("Bazen " + gameObject().name() + " je prazan");
}

void HolderPomeranjePlatforme::SkocioNa(int i) {
    // A chain started at y = 100 has visina 115. The test uses the last height put up, so after a
    // platform at 112 one more follows, and it may stand above 115.
    if (!(visina > TrenutnaVisina) || Deca.empty()) return;
    const engine::Camera* cam = engine::Camera::main(engine());
    if (!cam) return;
    // The distance from a camera at negative z to the z = 0 plane, where the platforms stand.
    const float dubina = -cam->gameObject().position().z;
    TrenutnaVisina = cam->screenToWorldPoint({0, cam->pixelHeight() * 7 / 8, dubina}).y;
    const size_t sledeci = size_t(i + 1) % Deca.size();
    if (engine::GameObject* c = Deca[sledeci].get()) {
        c->setPosition({-2, TrenutnaVisina, 0});
        c->setActive(true);
    }
    auto& p = prefs();
    if (!Kljuc::TapMove.exists(p)) {
        if (engine::GameObject* h = TapMove.get()) {
            h->setPosition({0, TrenutnaVisina - 1, 0});
            h->setActive(true);
        }
        // Marking the key keeps the hint from showing again on later chains.
        Kljuc::TapMove.mark(p);
    }
}
