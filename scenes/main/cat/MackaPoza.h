#pragma once
// Poses the cat every frame from its animation parameters: reads "MackaAnimacija" and
// "JedeFloat" from the Animator on the same object, runs that number's motion from the moment
// it was set (blending softly out of the previous one), adds the idle blink, and moves, turns,
// scales and redraws the parts. Also shows the glasses and the outfit.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "scenes/main/cat/MackaPoze.h"

namespace engine {
class Animator;
class Image;
class ShapeRenderer;
class Renderer;
class SphereCollider;
struct Material;
}  // namespace engine

namespace scenes {

class MackaPoza : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;
    using Shape = engine::Ref<engine::ShapeRenderer>;

    // The parts the poser moves; filled in by the cat's builder.
    struct Delovi {
        engine::Ref<engine::Animator> animator;
        Obj senka, kostur, telo, teloCrtez, glava, lobanja, lice;
        Obj uvoL, uvoD, okoL, okoD, zenicaL, zenicaD, obrvaL, obrvaD;
        Obj njuska, obrazL, obrazD, brkoviL, brkoviD;
        Obj rukaL, rukaD, nogaL, nogaD, stopaloL, stopaloD, rep;
        Shape repCrtez, ustaCrtez, kapakL, kapakD, beloL, beloD, zenicaCrtezL, zenicaCrtezD;
        Shape zatvorenoL, zatvorenoD, obrazCrtezL, obrazCrtezD, odelo;
        std::vector<Shape> rukavi;                      // the outfit's sleeves
        std::vector<Shape> rukaCrtezL, rukaCrtezD;      // arm and paw of each side
        // Props.
        Obj krznoTelo, krznoGlava, ljutnjaZnak, mrgud, poklon, poklonPoklopac, klupko;
        std::vector<Obj> srca, zzz, note, kapi, mehurici, zvezdice;
        std::vector<Obj> naocare;
        // Touch areas the poser keeps with the drawing: each arm's (its paw's and its own,
        // nearer when the arm comes to the front) and the circles along the tail.
        std::vector<Obj> rukaKolL, rukaKolD;
        std::vector<engine::Ref<engine::SphereCollider>> repKol;
        std::shared_ptr<engine::Material> odeloMaterijal;
        // Every renderer of the cat with its place in the drawing order (relative to the base).
        std::vector<std::pair<engine::Ref<engine::Renderer>, int>> redosled;
    };

    // Where the arms and the tail go in the drawing order when they come to the front.
    static constexpr int kRedRukeNapred = 38;
    static constexpr int kRedRuke = 14;
    static constexpr int kRedRepNapred = 12;
    static constexpr int kRedRep = 2;
    static constexpr int kKruzicaRepa = 10;

    void povezi(Delovi d);
    // Glasses style (0.. number of styles - 1), or -1 for none.
    void postaviNaocare(int stil);
    int naocare() const { return naocare_; }
    int brojStilovaNaocara() const { return int(d_.naocare.size()); }
    // Outfit: a texture stretched over the shirt and sleeves, or a plain colour; the outfit
    // material can also be set directly (its main texture wins; with none, its colour shows,
    // and a colour with alpha 0 means no outfit).
    void postaviOdelo(std::shared_ptr<const engine::Image> tekstura);
    void postaviOdelo(engine::Color boja);
    void skiniOdelo();
    // Moves the whole cat in the drawing order: every part keeps its place above `osnova`.
    void postaviRedosled(int sortingLayer, int osnova);

    int animacija() const { return broj_; }
    float vremeAnimacije() const { return vreme_; }
    const Poza& trenutnaPoza() const { return trenutna_; }
    // Poses the parts for the current parameters now (the builder calls it once so that the
    // cat looks right before its first frame).
    void osvezi(float dt);

    void lateUpdate() override;

private:
    void primeni(const Poza& p, float t);
    void rekvizite(const Poza& p, float t);
    void oci(const Poza& p);
    void crtajRep(const Poza& p);
    void crtajUsta(Usta u, float otvor, float sirina);
    void crtajKapak(engine::ShapeRenderer& r, float zatvoren, float nagib, float donji, bool levo);
    void odelo();
    float treptaj(float dt);

    Delovi d_;
    int broj_ = -1;
    float vreme_ = 0;
    float trajanjePrelaza_ = 0.18f;
    Poza od_, trenutna_;
    int naocare_ = -1;
    int osnova_ = 100;
    // Idle blink.
    float doTreptaja_ = 2.5f, treptajVreme_ = -1;
    unsigned seme_ = 12345u;
    // What was last drawn, so the moving shapes are rebuilt only when they change.
    struct Kljuc {
        float a = -99, b = -99, c = -99, d = -99;
        int e = -1;
        bool operator==(const Kljuc&) const = default;
    };
    Kljuc repKljuc_, ustaKljuc_, kapakLKljuc_, kapakDKljuc_;
    std::shared_ptr<const engine::Image> odeloTekstura_;
    engine::Color odeloBoja_{-1, -1, -1, -1};
};

}  // namespace scenes
