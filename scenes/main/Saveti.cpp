// The small drawing vocabulary of the main scene's pieces: holders, texts from the table,
// hint bubbles and bouncing arrows.
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "game/localization/TekstTabela.h"
#include "scenes/draw/SceneKit.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/main/GlavnaDelovi.h"

namespace scenes::glavna {

namespace {
constexpr engine::Color kObrub = engine::Color::hex(0x5a3a2e);
constexpr engine::Color kKrem = engine::Color::hex(0xfff8ec);
}  // namespace

engine::GameObject& drzac(engine::Engine& e, const std::string& name, engine::GameObject* parent, bool interfejs) {
    auto& o = object(e, name, {}, parent);
    if (interfejs) o.setLayer(kSlojInterfejs);
    else if (parent) o.setLayer(parent->layer());
    return o;
}

engine::TextMesh& natpis(Okruzenje& o, const std::string& name, int indeks, engine::Vec3 at, engine::GameObject* parent,
                         float velicina, engine::Color boja, int sortingLayer, int sortingOrder, bool podebljano) {
    auto& g = object(o.e, name, at, parent);
    if (parent) g.setLayer(parent->layer());
    auto& t = g.addComponent<engine::TextMesh>();
    t.text = indeks >= 0 ? o.tekstovi.tekst(indeks) : std::string();
    t.lineHeight = velicina * (indeks >= 0 ? o.tekstovi.velicina(indeks) : 1.0f);
    t.font = podebljano ? "bold" : "normal";
    t.color = boja;
    t.sortingLayer = sortingLayer;
    t.sortingOrder = sortingOrder;
    return t;
}

void naSortingSloj(engine::GameObject& o, int sortingLayer) {
    for (auto* r : o.getComponentsInChildren<engine::Renderer>(true)) r->sortingLayer = sortingLayer;
}

engine::GameObject& savet(Okruzenje& o, const std::string& name, int indeks, engine::Vec3 at, float sirina,
                          engine::Vec3 vrh, engine::GameObject* parent) {
    auto& koren = object(o.e, name, at, parent);
    koren.setLayer(kSlojInterfejs);
    auto& s = koren.addComponent<engine::ShapeRenderer>();
    s.sortingLayer = kSlojSavet;
    s.sortingOrder = 0;
    const float w = sirina, h = 0.62f;
    engine::Path telo;
    telo.addRoundedRect({-w / 2, -h / 2, w, h}, h / 2);
    // The tail: a wedge from the bubble's edge towards the point it names.
    const float dx = vrh.x - at.x, dy = vrh.y - at.y;
    const float d = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
    const float ux = dx / d, uy = dy / d;
    const float ivica = std::fabs(ux) * w / 2 > std::fabs(uy) * h / 2 ? (w / 2) / std::max(0.001f, std::fabs(ux))
                                                                       : (h / 2) / std::max(0.001f, std::fabs(uy));
    const float dug = std::min(ivica * 0.85f + 0.32f, d * 0.8f);
    engine::Path rep;
    const engine::Point osn{ux * ivica * 0.6f, uy * ivica * 0.6f};
    const engine::Point p1{osn.x - uy * 0.13f, osn.y + ux * 0.13f}, p2{osn.x + uy * 0.13f, osn.y - ux * 0.13f};
    const engine::Point tip{ux * dug, uy * dug};
    const engine::Point pts[] = {p1, tip, p2};
    rep.addPolygon(pts, true);
    s.add(rep, engine::Paint(kKrem), engine::Paint(kObrub), 0.05f);
    s.add(telo, engine::Paint(kKrem), engine::Paint(kObrub), 0.05f);
    s.add(rep, engine::Paint(kKrem));  // covers the outline where the tail meets the body
    natpis(o, "Tekst", indeks, {0, 0, -0.01f}, &koren, 0.24f, engine::Color::hex(0x6a3b2a), kSlojSavet, 2, true);
    // A gentle bob so the eye finds it.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Lebdi";
    clip->loop = true;
    clip->uniformScale({{0, 1}, {0.5f, 1.05f}, {1.0f, 1}});
    auto& anim = koren.addComponent<engine::Animation>();
    anim.addClip(clip);
    anim.playAutomatically = "Lebdi";
    koren.setActive(false);
    return koren;
}

engine::GameObject& strelica(engine::Engine& e, const std::string& name, engine::Vec3 vrh, float smer,
                             engine::GameObject* parent) {
    auto& koren = object(e, name, vrh, parent);
    koren.setLayer(kSlojInterfejs);
    koren.setLocalEulerAngles({0, 0, smer});
    auto& slika = object(e, "Slika", {}, &koren);
    slika.setLayer(kSlojInterfejs);
    auto& s = slika.addComponent<engine::ShapeRenderer>();
    s.sortingLayer = kSlojSavet;
    s.sortingOrder = 5;
    // Drawn pointing right (+x) with its tip at the origin.
    const engine::Point pts[] = {{0, 0}, {-0.38f, 0.3f}, {-0.38f, 0.12f}, {-0.8f, 0.12f},
                                 {-0.8f, -0.12f}, {-0.38f, -0.12f}, {-0.38f, -0.3f}};
    engine::Path p;
    p.addPolygon(pts, true);
    s.add(p, engine::Paint::linear({-0.8f, 0}, {0, 0}, {{0, engine::Color::hex(0xffd25c)}, {1, engine::Color::hex(0xff9a3c)}}),
          engine::Paint(kObrub), 0.05f);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Pokazuje";
    clip->loop = true;
    clip->curve(engine::AnimProperty::PositionX, {{0, -0.05f}, {0.35f, -0.28f}, {0.7f, -0.05f}}, "Slika");
    auto& anim = koren.addComponent<engine::Animation>();
    anim.addClip(clip);
    anim.playAutomatically = "Pokazuje";
    koren.setActive(false);
    return koren;
}

}  // namespace scenes::glavna
