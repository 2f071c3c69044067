#pragma once
// The bathroom, on the room's root object: the player drags the sponge over the cat to soap it
// (foam builds on the cat), then drags the shower over it until the water has rinsed every bit of
// foam away. Letting go of the shower then completes the wash: the cleanliness need rises, the
// flies go and the cat plays its bath reaction. The tap only runs its water sound.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine { class ParticleSystem; }
class KontrolaMacke;
class ZvuciSve;

class Kupatilo : public engine::Component {
public:
    // Sounds of the room's player.
    static constexpr int kZvukTus = 6;        // the shower runs (loop)
    static constexpr int kZvukMehurici = 11;  // bubbles, every 40th foam step
    static constexpr int kZvukSlavina = 19;   // the tap runs
    // The pointer is turned into a world point this far in front of the main camera.
    static constexpr float kDubina = 7.823821f;
    // Foam is made only near the cat's centre line and below this height.
    static constexpr float kPolaSirinePene = 0.3f, kVisinaPene = 1.4f, kDnoPeneLevo = 0.1f;

    // --- Scene-wired ---
    engine::Ref<ZvuciSve> ctrlZvuka;
    // Hints: 0 and 1 point at the sponge, 2 at the shower.
    std::vector<engine::Ref<engine::GameObject>> deloviTutorijala;
    engine::Ref<engine::GameObject> Tus;      // the shower, with its hint clip "Tus"
    engine::Ref<engine::GameObject> Sundjer;  // the sponge, with its hint clip "sundjer"
    engine::Ref<engine::ParticleSystem> vodaTus;
    engine::Ref<engine::GameObject> pena;      // the foam template ("Pena"); copies carry "penatag"
    engine::Ref<engine::GameObject> celaMacka; // the cat's root, parent of the foam
    engine::Ref<KontrolaMacke> SkriptaMacka;
    engine::Ref<engine::GameObject> mehurici;  // the bubbles template
    // The point on the cat's centre line that the foam zone, the sides and the shower's reach
    // are measured from (the world origin unless the scene places the cat elsewhere).
    engine::Vec3 sredisteMacke;

    Kupatilo() = default;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Read-outs for the scene and tests.
    bool drziTus() const { return poceoTus; }
    bool drziSundjer() const { return poceoSundjer; }
    bool koristioSundjerOdKupanja() const { return koristioSundjer; }
    int brojacPeneKoraka() const { return brojacPena; }
    bool praviPenuDesno() const { return praviPenu; }

private:
    void zapocniSundjer();
    void zavrsiSundjer();
    void zapocniTus();
    void zavrsiTus();
    void napraviPenu(bool desno, engine::Vec3 tacka, engine::Quat okret);
    void mokraReakcija();
    void vrati(engine::GameObject& o, engine::Vec3 mesto, engine::Quat okret);
    void premium(int anim);
    void hint(size_t i, bool vidljiv);
    void sviHintovi(bool vidljiv);
    void pustiAnimaciju(engine::GameObject* o, const char* ime);
    void zaustaviAnimaciju(engine::GameObject* o);
    engine::Routine nakon(float sekundi, void (Kupatilo::*posao)());
    void pokaziPranje() { premium(16); }  // the second step of the wet reaction
    void proveriTutorijal();

    engine::Vec3 tusPocetak, sundjerPocetak;
    engine::Quat tusOkret, sundjerOkret;
    std::string rez;
    bool poceoTus = false, poceoSundjer = false;
    bool animacijaJednom = true;
    int brojacPena = 0;
    bool koristioSundjer = false;
    bool vecKoristioSundjer = false;
    bool praviPenu = false;
};
