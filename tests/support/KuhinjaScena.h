/*
 * Builds its scene in the constructor, then drives it by touch: helpers turn world positions into
 * screen points, press, move and release there, and read back which foods, sounds and countdown
 * text result. The room starts closed, so a test calls otvori() before a food counts as shown.
 * Plates go by index 0 to 2 and foods by child index, which makes the order of creation in the
 * constructor part of the contract. The engine passed in must outlive the fixture.
 */
#pragma once
// A small kitchen for the food tests: a camera, the cat's animation and mouth point, the pet
// controller, the main-scene sound player and a kitchen room holding three plates of sixteen
// foods each (the pepper last), with their plate components and refills. The plate holder is
// moved and scaled, so the plates' own frame is not the world's.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/TanjirHrane.h"
#include "game/pet/kuhinja.h"
#include "game/pet/kuhinjaHrana.h"
#include "game/pet/slotHranaRandom.h"
#include "game/pet/slotHranaRandom1.h"
#include "game/pet/slotHranaRandom2.h"
#include "game/platform/ClickButton.h"
#include "game/start/ZvuciSve.h"
#include "support/SceneFixtures.h"

namespace kuhinja_test {

// Indexed by plate; the constructor adds a child index, or 777 for the pepper, to make a food's
// object name.
inline const char* const kPrefiksi[3] = {"HranaPrviSlot", "HranaDrugiSlot", "HranaTreciSlot"};
inline constexpr int kPapricica = 16;  // the child index of each plate's hot pepper

struct Kuhinja {
    engine::Engine& e;
    engine::Driver drive;
    KontrolaMacke* km = nullptr;
    engine::Animator* anim = nullptr;
    ZvuciSve* zvuci = nullptr;
    engine::GameObject* soba = nullptr;  // the kitchen room (closed until otvori())
    engine::GameObject* holder = nullptr;
    engine::GameObject* tanjir[3] = {};
    engine::GameObject* usta = nullptr;
    engine::GameObject* efekat = nullptr;
    ClickButton* nagrada = nullptr;
    engine::TextMesh* odbrojavanje = nullptr;
    // The controller is given this same material, so a change made through either is seen by both.
    std::shared_ptr<engine::Material> mat = std::make_shared<engine::Material>();

    explicit Kuhinja(engine::Engine& eng) : e(eng), drive(eng) {
        using namespace engine;
        // Written only when the key is missing, so a test can store its own value before it builds
        // the kitchen.
        if (!e.prefs().hasKey("OstavljenDaSpava")) e.prefs().setString("OstavljenDaSpava", "ne");
        // Held until the constructor returns, so the controller at the end is wired up inside the
        // same building scope as the objects it points to.
        auto scope = e.building();
        support::mainCamera(e);
        anim = &e.createObject("Macka").addComponent<Animator>();
        usta = &e.createObject("UstaTacka");
        usta->setLocalPosition({0, 2, 0});
        zvuci = &support::soundPlayer(e, 34, 3);
        auto& dugme = e.createObject("DugmeVideoTanjiri");
        dugme.setLocalPosition({2, -4, 0});
        dugme.addComponent<BoxCollider>().size = {0.8f, 0.8f, 0.2f};
        nagrada = &dugme.addComponent<ClickButton>();
        odbrojavanje = &e.createObject("OdbrojavanjeHrane").addComponent<TextMesh>();

        soba = &e.createObject("KuhinjaRoom");
        holder = &e.createObject("HolderHranaSve", soba);
        holder->setLocalPosition({0, -3, 0});
        holder->setLocalScale({2, 2, 1});
        auto& kuh = soba->addComponent<kuhinja>();
        for (int t = 0; t < 3; ++t) {
            auto& p = e.createObject(std::string("Tanjir") + std::to_string(t), holder);
            // Offset by kMestoHrane.y so that a food at that height in the plate lies at
            // kPovratakY in the holder's frame. The holder then doubles and lowers it: a holder y
            // of 1 is a world y of 2 * 1 - 3 = -1.
            p.setLocalPosition({KontrolaMacke::kPovratakX[t], KontrolaMacke::kPovratakY - TanjirHrane::kMestoHrane.y, 0});
            for (int i = 0; i < TanjirHrane::BrojDece; ++i) {
                // The number in a name is the child index, so the numbering skips PlateChildIndex.
                // On plate 0 the child at 16 is "HranaPrviSlot777", not "HranaPrviSlot16".
                std::string ime = i == TanjirHrane::PlateChildIndex ? "Tanjirce"
                                  : i == kPapricica                  ? std::string(kPrefiksi[t]) + "777"
                                                                     : std::string(kPrefiksi[t]) + std::to_string(i);
                auto& c = e.createObject(ime, &p);
                if (i != TanjirHrane::PlateChildIndex) {
                    c.addComponent<BoxCollider>().size = {0.3f, 0.3f, 0.1f};
                    // Foods start hidden while the plate's own child stays visible.
                    c.setActive(false);
                }
            }
            if (t == 0) p.addComponent<slotHranaRandom>();
            if (t == 1) p.addComponent<slotHranaRandom1>();
            if (t == 2) p.addComponent<slotHranaRandom2>();
            p.addComponent<kuhinjaHrana>().setEnabled(false);  // it runs when a refill is asked for
            // Pushed in loop order, so slotovi[t] and tanjir[t] are the same plate.
            kuh.slotovi.push_back(&p);
            tanjir[t] = &p;
        }
        soba->setActive(false);

        efekat = &e.createObject("EfekatPapricica");
        efekat->setActive(false);
        auto& ko = e.createObject("KontrolaMacke");
        km = &ko.addComponent<KontrolaMacke>();
        km->MackaAnim = anim;
        km->ctrlZvuka = zvuci;
        km->IskljuciMackaInterakcijaZvuk = false;
        // One second for every animation number from 0 to 101, so waits in a test don't depend on
        // real clip lengths.
        km->DuzineAnimacije.assign(102, 1.0f);
        km->UstaTacka = usta;
        km->HolderHranaSve = holder;
        km->foodRewardButton = nagrada;
        km->foodRefreshCountdownText = odbrojavanje;
        km->MackaMat = mat;
        km->efekatPapricica = efekat;
    }

    void otvori() { soba->setActive(true); }
    void zatvori() { soba->setActive(false); }

    // The foods a plate shows now.
    std::vector<engine::GameObject*> prikazane(int t) const {
        // Goes by activeInHierarchy, so the list is empty while the room is closed, even if a food
        // itself is switched on.
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < tanjir[t]->childCount(); ++i)
            if (TanjirHrane::jeHrana(*tanjir[t], i) && tanjir[t]->child(i)->activeInHierarchy()) out.push_back(tanjir[t]->child(i));
        return out;
    }
    // The single food shown on plate `t`; null when none or more than one is shown.
    engine::GameObject* hranaNa(int t) const {
        auto p = prikazane(t);
        return p.size() == 1 ? p[0] : nullptr;
    }
    // Only food `i` on plate `t` (e.g. the pepper).
    engine::GameObject* stavi(int t, int i) {
        // Hiding everything first makes `i` the only food switched on, which is what hranaNa()
        // needs.
        TanjirHrane::sakrijSve(*tanjir[t]);
        return TanjirHrane::pokazi(*tanjir[t], i);
    }
    // Needs the main camera; the depth is dropped because a touch has only x and y.
    engine::Vec2 naEkranu(engine::Vec3 svet) const {
        engine::Vec3 s = engine::Camera::main(e)->worldToScreenPoint(svet);
        return {s.x, s.y};
    }
    // Picks food `h` up and carries it to `do_` (world), without letting go.
    void ponesi(engine::GameObject* h, engine::Vec3 do_) {
        // Pressed where the food is now, so it must be on screen and the room open. The finger
        // stays down until the caller releases it.
        drive.press(naEkranu(h->position()));
        drive.move(naEkranu(do_));
    }
    // Plate `t` must show exactly one food, since hranaNa() otherwise gives null and ponesi()
    // reads its position.
    void nahrani(int t) {
        ponesi(hranaNa(t), usta->position());
        drive.release();
    }
    // `zvuk` indexes the sound list unchecked: 0 to 33 for the 34 sources made above.
    bool svira(int zvuk) const { return zvuci->Zvuci[size_t(zvuk)]->isPlaying(); }
    std::string tekst() const {
        // The marker tells a hidden label from a visible one whose text is empty.
        return odbrojavanje->gameObject().activeInHierarchy() ? odbrojavanje->text : std::string("<skriven>");
    }
};

}  // namespace kuhinja_test
