#pragma once
// The dressing room: two buttons cycle the cat's glasses ("NaocareDuggme") and its outfit
// ("SkinDuggme"). Every change is stored, plays its effect, makes the cat pose and, while the
// room stays open, lets the dressing need rise. Active while the dressing room is open.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

namespace engine {
class Camera;
class LineRenderer;
struct Material;
}  // namespace engine
class KontrolaMacke;
class ZvuciSve;

class dressUp : public engine::Component {
public:
    // --- Scene-wired ---
    engine::Ref<ZvuciSve> ctrlZvuka;
    // 0 plays on a glasses change, 1 on an outfit change.
    std::vector<engine::Ref<engine::GameObject>> Efekti;
    // Each line's first point follows the point of the same index.
    std::vector<engine::Ref<engine::LineRenderer>> Linije;
    std::vector<engine::Ref<engine::GameObject>> Tacke;
    engine::Ref<KontrolaMacke> SkriptaMacka;
    std::vector<engine::Ref<engine::GameObject>> Naocare;  // in cycle order
    std::shared_ptr<engine::Material> Odelo;                // the cat's outfit
    engine::Ref<engine::Camera> HudCamera;

    static constexpr const char* kDugmeNaocare = "NaocareDuggme";
    static constexpr const char* kDugmeOdelo = "SkinDuggme";
    static constexpr int kZvukPritiska = 1;
    static constexpr int kZvukKlika = 0;
    static constexpr int kPoziranje = 18;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // The two changes a button makes.
    void SledeceNaocare();
    void SledeceOdelo();

    // --- Read-outs ---
    int odelo() const { return BrojTrenutnoOdelo; }
    int naocare() const { return BrojTrenutneNaocare; }
    bool promenjeno() const { return promeniStajling; }

private:
    void prikaziEfekat(size_t i);
    void krajPromene();
    void zvuk(int n);
    engine::Routine proveriTutorijal();

    int BrojTrenutnoOdelo = 0;
    int BrojTrenutneNaocare = -1;
    DodirEkrana dodir_;
    bool promeniStajling = false;
    bool jednom = true;
};
