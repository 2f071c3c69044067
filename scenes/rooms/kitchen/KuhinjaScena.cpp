// The kitchen (room 3) in the main scene: three plates in front of the cat with sixteen foods
// each (one shown at a time), the refill countdown above them, the video button that unlocks
// the second and third plate with a covered dish over each while they are locked, and the pet
// controller's food fields.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/TanjirHrane.h"
#include "game/pet/kuhinja.h"
#include "game/pet/kuhinjaHrana.h"
#include "game/pet/slotHranaRandom.h"
#include "game/pet/slotHranaRandom1.h"
#include "game/pet/slotHranaRandom2.h"
#include "game/platform/ClickButton.h"
#include "game/start/DodirEkrana.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/rooms/bedroom/Spavaca.h"
#include "scenes/rooms/kitchen/Jela.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

// The plate holder is the plates' frame: scaled so that the plates stand a finger's width apart
// across the screen, and placed so that a food on a plate sits at kHranaY, just in front of the
// cat's feet and above the bottom button row.
constexpr float kRazmera = 3.6f;
constexpr float kHranaY = -3.0f;
constexpr float kVelicinaJela = 0.125f;  // food art (unit radius) in the holder's units
constexpr float kVelicinaTanjira = 0.19f;
constexpr int kRedTanjira = 20, kRedHrane = 30;  // sorting orders, in front of the cat

const char* const kSlotovi[3] = {"HranaPrviSlot", "HranaDrugiSlot", "HranaTreciSlot"};
const char* const kTanjiri[3] = {"PrviSlot", "DrugiSlot", "TreciSlot"};

// Where a food shown on plate `t` is, in world units.
engine::Vec3 mestoHrane(int t) { return {KontrolaMacke::kPovratakX[t] * kRazmera, kHranaY, 0}; }

// One plate: child 1 the plate art, the others its foods (the hot pepper last), all hidden
// until the plate fills; the plate components, and the refill (off until it is asked for) with
// a burst of stars when a food appears.
engine::GameObject& tanjir(engine::Engine& e, int t, engine::GameObject& holder, engine::GameObject& soba) {
    const float y = KontrolaMacke::kPovratakY - TanjirHrane::kMestoHrane.y;
    auto& p = object(e, kTanjiri[t], {KontrolaMacke::kPovratakX[t], y, 0}, &holder);
    int jelo = 0;
    for (int i = 0; i < TanjirHrane::BrojDece; ++i) {
        if (i == TanjirHrane::PlateChildIndex) {
            engine::Vec3 at = TanjirHrane::kMestoHrane + engine::Vec3{0, -0.075f, 0.2f};
            auto& r = noviCrtez(e, "Tanjir", &p, at, kSlojIspred, kRedTanjira);
            r.gameObject().setLocalScale({kVelicinaTanjira, kVelicinaTanjira, 1});
            nacrtajTanjir(r);
            continue;
        }
        const Jelo j = kJela[size_t(jelo++)];
        std::string ime = std::string(kSlotovi[t]) + (j == Jelo::Papricica ? "777" : imeJela(j));
        auto& r = noviCrtez(e, ime, &p, TanjirHrane::kMestoHrane, kSlojIspred, kRedHrane);
        r.gameObject().setLocalScale({kVelicinaJela, kVelicinaJela, 1});
        nacrtajJelo(r, j);
        r.gameObject().addComponent<engine::BoxCollider>().size = {1.7f, 1.7f, 0.2f};
        r.gameObject().setActive(false);
    }
    if (t == 0) p.addComponent<slotHranaRandom>();
    if (t == 1) p.addComponent<slotHranaRandom1>();
    if (t == 2) p.addComponent<slotHranaRandom2>();
    auto& dopuna = p.addComponent<kuhinjaHrana>();
    dopuna.setEnabled(false);
    // The stars live beside the holder: a plate's children are its plate and foods only.
    auto& zvezdice = zvezdicePotion(e, mestoHrane(t) + engine::Vec3{0, 0, -0.8f}, &soba, std::string("Zvezdice") + kTanjiri[t]);
    zvezdice.setActive(false);
    dopuna.efekat = &zvezdice;
    return p;
}

// A small red "play" badge: the button gives food for a video.
void znakVidea(engine::Engine& e, engine::GameObject& dugme) {
    auto& r = noviCrtez(e, "ZnakVidea", &dugme, {0.3f, 0.3f, -0.02f}, 0, kRedDugme + 4);
    oblik(r, krug(0, 0, 0.19f), sjaj(-0.05f, 0.06f, 0.22f, boja(0xff6b6b), boja(0xd42a3a)), boja(0xffffff), 0.045f);
    ispuna(r, poligon({{-0.06f, -0.09f}, {0.1f, 0}, {-0.06f, 0.09f}}), boja(0xffffff));
}

}  // namespace

void kuhinja(Okruzenje& o) {
    drzaciSobe(o, 3, "KuhinjaDugmici", "KuhinjaRoom");
    engine::Engine& e = o.e;
    engine::GameObject& soba = *o.glavni.AktivnaStanja[3];
    engine::GameObject& dugmici = *o.glavni.SobeDugmiciEkrani[3];

    auto& holder = object(e, "HolderHranaSve", {0, kHranaY - KontrolaMacke::kPovratakY * kRazmera, 0}, &soba);
    holder.setLocalScale({kRazmera, kRazmera, 1});
    auto& kuh = soba.addComponent<::kuhinja>();
    for (int t = 0; t < 3; ++t) kuh.slotovi.push_back(&tanjir(e, t, holder, soba));

    // The video button on the right, under the piano (its name has no "Hrana": a press on it is
    // no food); while it shows, the locked plates wear a covered dish, and a tap on one offers
    // the video too. The dishes carry their plate's name so that a press on them is a locked
    // plate's food and starts nothing else.
    auto& video = dugme(e, "DugmeVideoTanjiri", Ikona::Kuhinja, {2.25f, kRed[3], 0}, &dugmici);
    znakVidea(e, video);
    auto& klik = video.addComponent<ClickButton>();
    klik.camera = &o.hud;
    ZvuciSve* zvuci = &o.zvuci;
    engine::Ref<engine::GameObject> videoRef(&video);
    klik.addClickHandler([zvuci, videoRef] {
        AnimacijaDugmeta::pritisni(videoRef.get());
        if (zvuci) zvuci->PustiZvuk(0);
    });
    for (int t = 1; t < 3; ++t) {
        // Nearer the camera than the cat, so a press there is on the dish.
        engine::Vec3 at = mestoHrane(t) - video.localPosition() + engine::Vec3{0, -0.15f, -1.2f};
        auto& r = noviCrtez(e, std::string(kSlotovi[t]) + "Zakljucan", &video, at, 0, kRedDugme - 2);
        r.gameObject().setLocalScale({0.62f, 0.62f, 1});
        nacrtajZakljucanTanjir(r);
        r.gameObject().addComponent<engine::BoxCollider>().size = {2.0f, 1.8f, 0.2f};
        auto& poklopac = r.gameObject().addComponent<ClickButton>();
        poklopac.camera = &o.hud;
        engine::Ref<ClickButton> klikRef(&klik);
        poklopac.addClickHandler([klikRef] {
            if (auto* k = klikRef.get()) k->Click();
        });
    }

    // The shared refill countdown, over the plates.
    auto& tekst = natpis(e, "OdbrojavanjeHrane", &dugmici, {0, kHranaY + 0.78f, 0}, "", 0.3f, boja(0xffffff), "bold", 0,
                         kRedDugme + 6);
    tekst.outlineWidth = 0.05f;
    tekst.outlineColor = kObrubIkone;
    auto& podloga = noviCrtez(e, "OdbrojavanjePodloga", &tekst.gameObject(), {0, 0, 0.01f}, 0, kRedDugme + 5);
    oblik(podloga, kutija(-1.45f, -0.26f, 1.45f, 0.26f, 0.26f), boja(0x4a2e25, 0.55f), boja(0xfff8ec, 0.9f), 0.04f);
    tekst.gameObject().setActive(false);

    KontrolaMacke& km = *o.scena.kontrolaMacke;
    km.UstaTacka = o.macka.ustaTacka;
    km.HolderHranaSve = &holder;
    km.foodRewardButton = &klik;
    km.foodRefreshCountdownText = &tekst;
    km.foodRefreshDelaySeconds = 30;
}

}  // namespace scenes::glavna
