// Round glossy buttons: a soft contact shadow, a darker rim underneath for depth, a face with a
// light from the top left, a cream ring, a gloss, and the icon.
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "scenes/draw/SceneKit.h"
#include "scenes/draw/Crtez.h"

namespace scenes {

using namespace crtez;

namespace {

constexpr int kRedDugme = 10;
constexpr int kRedIstaknuto = 20;

engine::GameObject& napravi(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                            engine::GameObject* parent, float size, bool istaknuto) {
    engine::GameObject& o = object(e, name, at, parent);
    o.setLayer(kSlojInterfejs);
    auto& col = o.addComponent<engine::BoxCollider>();
    col.size = {size, size, 0.2f};
    auto& anim = o.addComponent<engine::Animation>();
    anim.addClip(engine::AnimationClip::buttonPress("click_Button"));
    anim.addClip(engine::AnimationClip::buttonPress("click_Button1"));

    const Color c = bojaDugmeta(icon);
    const float R = size / 2, lift = istaknuto ? 0.07f * size : 0;
    const int red = istaknuto ? kRedIstaknuto : kRedDugme;
    auto& s = noviCrtez(e, "Podloga", &o, {}, 0, red);
    if (istaknuto) ispuna(s, krug(0, lift, R * 1.5f), sjaj(0, lift, R * 1.5f, boja(0xfff6c0, 0.95f), boja(0xffd25c, 0)));
    ispuna(s, elipsa(0, -R * 0.98f, R * 0.82f, R * 0.16f), boja(0x3a2010, istaknuto ? 0.14f : 0.2f));
    oblik(s, krug(0, lift - 0.07f * size, R * 0.97f), tamnije(c, 0.7f), kObrub, 0.022f * size);
    Color prsten = istaknuto ? boja(0xffd75e) : boja(0xfff8ec);
    float debljina = (istaknuto ? 0.085f : 0.055f) * size;
    oblik(s, krug(0, lift, R * 0.9f), sjaj(-0.3f * R, lift + 0.45f * R, 1.7f * R, svetlije(c, 0.5f), c), prsten, debljina);
    potez(s, krug(0, lift, R * 0.9f + debljina * 0.5f), kObrub.withAlpha(0.75f), 0.018f * size);
    ispuna(s, elipsa(0, lift + 0.5f * R, 0.52f * R, 0.24f * R),
           uspravno(lift + 0.26f * R, boja(0xffffff, 0.04f), lift + 0.74f * R, boja(0xffffff, istaknuto ? 0.7f : 0.55f)));

    auto& ik = noviCrtez(e, "Ikona", &o, {0, lift, -0.01f}, 0, red + 1);
    ik.gameObject().setLocalScale({0.29f * size, 0.29f * size, 1});
    nacrtajIkonu(ik, icon);
    return o;
}

}  // namespace

engine::GameObject& dugme(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                          engine::GameObject* parent, float size) {
    return napravi(e, name, icon, at, parent, size, false);
}

engine::GameObject& istaknutoDugme(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                                   engine::GameObject* parent, float size) {
    return napravi(e, name, icon, at, parent, size * 1.1f, true);
}

engine::GameObject& ikona(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                          engine::GameObject* parent, float radius) {
    auto& s = noviCrtez(e, name, parent, at, 0, kRedDugme + 1);
    s.gameObject().setLocalScale({radius, radius, 1});
    nacrtajIkonu(s, icon);
    return s.gameObject();
}

void postaviSloj(engine::GameObject& o, int layer) {
    o.setLayer(layer);
    for (auto* c : o.children()) postaviSloj(*c, layer);
}

DugmeSaBrojem dugmePotion(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size) {
    DugmeSaBrojem d;
    d.dugme = &dugme(e, "DugmePotion", Ikona::Napitak, at, parent, size);
    auto& bedz = noviCrtez(e, "Broj", d.dugme, {0.34f * size, 0.32f * size, -0.02f}, 0, kRedDugme + 2);
    const float r = 0.17f * size;
    oblik(bedz, krug(0, 0, r), sjaj(-0.3f * r, 0.4f * r, 1.6f * r, boja(0xff9a9a), boja(0xf04a5a)), boja(0xfff8ec), 0.04f * size);
    potez(bedz, krug(0, 0, r + 0.02f * size), kObrub, 0.015f * size);
    engine::GameObject& t = object(e, "BrojTekst", {0, -0.005f * size, -0.01f}, &bedz.gameObject());
    t.setLayer(kSlojInterfejs);
    auto& tm = t.addComponent<engine::TextMesh>();
    tm.font = "bold";
    tm.lineHeight = 0.22f * size;
    tm.color = boja(0xffffff);
    tm.sortingOrder = kRedDugme + 3;
    d.broj = &tm;
    return d;
}

PrekidacSvetla prekidacSvetla(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size) {
    PrekidacSvetla p;
    p.dugme = &dugme(e, "DugmeSpavanje", Ikona::SvetloUpaljeno, at, parent, size);
    // The button's own icon becomes picture 0; picture 1 sits beside it, switched by the game.
    engine::GameObject* upaljeno = p.dugme->findChild("Ikona");
    upaljeno->setName("SijalicaUpaljena");
    auto& ugaseno = noviCrtez(e, "SijalicaUgasena", p.dugme, upaljeno->localPosition(), 0, kRedDugme + 1);
    ugaseno.gameObject().setLocalScale(upaljeno->localScale());
    nacrtajIkonu(ugaseno, Ikona::SvetloUgaseno);
    p.ikone = {{upaljeno, &ugaseno.gameObject()}};
    return p;
}

}  // namespace scenes
