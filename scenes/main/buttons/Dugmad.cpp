// Round glossy buttons: a soft contact shadow, a darker rim underneath for depth, a face with a
// light from the top left, a cream ring, a gloss, and the icon.
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/buttons/Dugme.h"

namespace scenes {

using namespace crtez;

namespace {

constexpr int kRedIstaknuto = 20;

// Shared builder for the ordinary and the highlighted round button. Nearly every measure is a
// fraction of size, so the look holds at different sizes; shapes in Podloga are drawn back to
// front, so their order matters.
engine::GameObject& napravi(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                            engine::GameObject* parent, float size, bool istaknuto) {
    engine::GameObject& o = object(e, name, at, parent);
    o.setLayer(kSlojInterfejs);
    auto& col = o.addComponent<engine::BoxCollider>();
    col.size = {size, size, 0.2f};
    auto& anim = o.addComponent<engine::Animation>();
    // The same press animation is registered under two names, so it can be played by either.
    anim.addClip(engine::AnimationClip::buttonPress("click_Button"));
    anim.addClip(engine::AnimationClip::buttonPress("click_Button1"));

    const Color c = bojaDugmeta(icon);
    // A highlighted button's face, rim, gloss and icon move up by lift while the contact shadow
    // and the collider stay put, which makes it look raised.
    const float R = size / 2, lift = istaknuto ? 0.07f * size : 0;
    const int red = istaknuto ? kRedIstaknuto : kRedDugme;
    auto& s = noviCrtez(e, "Podloga", &o, {}, 0, red);
    if (istaknuto) ispuna(s, krug(0, lift, R * 1.5f), sjaj(0, lift, R * 1.5f, boja(0xfff6c0, 0.95f), boja(0xffd25c, 0)));
    ispuna(s, elipsa(0, -R * 0.98f, R * 0.82f, R * 0.16f), boja(0x3a2010, istaknuto ? 0.14f : 0.2f));
    // Sits 0.07 of the size below the face, so a dark crescent shows underneath. At size 1 without
    // lift the face's edge ends at -0.45 and the rim's at -0.555.
    oblik(s, krug(0, lift - 0.07f * size, R * 0.97f), tamnije(c, 0.7f), kObrub, 0.022f * size);
    Color prsten = istaknuto ? boja(0xffd75e) : kKremKuce;
    float debljina = (istaknuto ? 0.085f : 0.055f) * size;
    oblik(s, krug(0, lift, R * 0.9f), sjaj(-0.3f * R, lift + 0.45f * R, 1.7f * R, svetlije(c, 0.5f), c), prsten, debljina);
    potez(s, krug(0, lift, R * 0.9f + debljina * 0.5f), kObrub.withAlpha(0.75f), 0.018f * size);
    // The gradient's ends match the ellipse's: 0.5R plus or minus 0.24R gives 0.26R and 0.74R
    // above the face's centre.
    ispuna(s, elipsa(0, lift + 0.5f * R, 0.52f * R, 0.24f * R),
           uspravno(lift + 0.26f * R, boja(0xffffff, 0.04f), lift + 0.74f * R, boja(0xffffff, istaknuto ? 0.7f : 0.55f)));

    auto& ik = noviCrtez(e, "Ikona", &o, {0, lift, -0.01f}, 0, red + 1);
    // Icons are drawn in their own units and scaled here, so one drawing serves different button
    // sizes.
    ik.gameObject().setLocalScale({0.29f * size, 0.29f * size, 1});
    nacrtajIkonu(ik, icon);
    return o;
}

constexpr Color kZeleno = boja(0x58c46a), kZelenoTamno = boja(0x379a4c);

}  // namespace

engine::GameObject& dugme(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                          engine::GameObject* parent, float size) {
    return napravi(e, name, icon, at, parent, size, false);
}

engine::GameObject& istaknutoDugme(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                                   engine::GameObject* parent, float size) {
    // The 1.1 factor enlarges the tap area as well as the picture: a size of 1 gives a box 1.1
    // wide.
    return napravi(e, name, icon, at, parent, size * 1.1f, true);
}

// Just the picture, with no collider or press animation; radius is the scale applied to the icon's
// own units.
engine::GameObject& ikona(engine::Engine& e, const std::string& name, Ikona icon, engine::Vec3 at,
                          engine::GameObject* parent, float radius) {
    auto& s = noviCrtez(e, name, parent, at, 0, kRedDugme + 1);
    s.gameObject().setLocalScale({radius, radius, 1});
    nacrtajIkonu(s, icon);
    return s.gameObject();
}

// Returns the label so the caller can go on working with its text; the button object is the
// label's parent.
engine::TextMesh& sirokoDugme(engine::Engine& e, const std::string& ime, const std::string& tekst, engine::GameObject& parent,
                              engine::Vec3 at, float sirina) {
    // A corner radius of half the height gives fully rounded ends.
    const float w = sirina, h = 0.82f, r = h / 2;
    auto& o = object(e, ime, at, &parent);
    o.addComponent<engine::BoxCollider>().size = {w, h, 0.3f};
    o.addComponent<engine::Animation>().addClip(engine::AnimationClip::buttonPress("click_Button"));
    auto& s = noviCrtez(e, "Podloga", &o, {}, 0, 10);
    ispuna(s, kutija(-w / 2 + 0.08f, -h / 2 - 0.1f, w / 2 - 0.08f, -h / 2 + 0.06f, 0.08f), boja(0x3a2010, 0.18f));
    oblik(s, kutija(-w / 2, -h / 2 - 0.06f, w / 2, h / 2 - 0.06f, r), kZelenoTamno, kObrub, 0.035f);
    oblik(s, kutija(-w / 2, -h / 2, w / 2, h / 2, r), uspravno(-h / 2, kZeleno, h / 2, boja(0x8ee08f)), kKremKuce, 0.05f);
    // The gloss is inset 0.25 from both sides, so sirina has to be more than 0.5; a width of 2
    // gives a gloss 1.5 wide.
    ispuna(s, kutija(-w / 2 + 0.25f, 0.05f, w / 2 - 0.25f, h / 2 - 0.1f, 0.16f),
           uspravno(0.05f, boja(0xffffff, 0.05f), h / 2 - 0.1f, boja(0xffffff, 0.5f)));
    auto& t = natpis(e, "Natpis", &o, {0, -0.02f, -0.02f}, tekst, 0.36f, Color::white(), "bold", 0, 30);
    t.outlineWidth = 0.03f;
    t.outlineColor = kZelenoTamno;
    return t;
}

}  // namespace scenes
