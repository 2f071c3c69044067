// What the main scene's pieces share: texts from the table, hint bubbles and bouncing arrows.
#include <cmath>

#include "engine/animation/Animation.h"
#include "game/localization/IzgledJezika.h"
#include "game/localization/TekstTabela.h"
#include "game/localization/xmlParser.h"
#include "scenes/draw/Crtez.h"
#include "scenes/draw/OkvirTeksta.h"
#include "scenes/main/GlavnaDelovi.h"

namespace scenes::glavna {

using namespace crtez;

void uJezik(Okruzenje& o, engine::TextMesh& t, int indeks, float sirinaOkvira, int redova) {
    okvirTeksta(t, sirinaOkvira, redova);
    if (indeks < 0) return;
    // Filled at once, so a text is right even before the reader runs (and in scenes without one).
    IzgledJezika::popuni(t, o.tekstovi, indeks, o.tekstovi.jezik(), true);
    xmlParser* r = o.jezik;
    if (!r) return;
    // The first free slot that shows this entry, else one more of the reader's other texts.
    if (r->Tekstovi.size() < xmlParser::brojkeZaTekstove.size()) r->Tekstovi.resize(xmlParser::brojkeZaTekstove.size());
    for (size_t i = 0; i < xmlParser::brojkeZaTekstove.size(); ++i) {
        if (xmlParser::brojkeZaTekstove[i] == indeks && !r->Tekstovi[i]) {
            r->Tekstovi[i] = &t;
            return;
        }
    }
    r->dodatniTekstovi.push_back(&t);
    r->dodatniBrojevi.push_back(indeks);
}

engine::TextMesh& tekstIzTabele(Okruzenje& o, const std::string& name, int indeks, engine::Vec3 at, engine::GameObject* parent,
                                float velicina, engine::Color boja, int sortingLayer, int sortingOrder, bool podebljano,
                                float sirinaOkvira, int redova) {
    auto& t = natpis(o.e, name, parent, at, {}, velicina, boja, podebljano ? "bold" : "normal", sortingLayer, sortingOrder);
    uJezik(o, t, indeks, sirinaOkvira, redova);
    return t;
}

engine::GameObject& savet(Okruzenje& o, const std::string& name, int indeks, engine::Vec3 at, float sirina,
                          engine::Vec3 vrh, engine::GameObject* parent) {
    auto& koren = object(o.e, name, at, parent);
    koren.setLayer(kSlojInterfejs);
    auto& s = crtezNa(koren, kSlojSavet, 0);
    const float w = sirina, h = 0.62f;
    // The tail: a wedge from the bubble's edge towards the point it names.
    const float dx = vrh.x - at.x, dy = vrh.y - at.y;
    const float d = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
    const float ux = dx / d, uy = dy / d;
    const float ivica = std::fabs(ux) * w / 2 > std::fabs(uy) * h / 2 ? (w / 2) / std::max(0.001f, std::fabs(ux))
                                                                       : (h / 2) / std::max(0.001f, std::fabs(uy));
    const float dug = std::min(ivica * 0.85f + 0.32f, d * 0.8f);
    const Point osn{ux * ivica * 0.6f, uy * ivica * 0.6f};
    const Path rep = poligon({{osn.x - uy * 0.13f, osn.y + ux * 0.13f}, {ux * dug, uy * dug}, {osn.x + uy * 0.13f, osn.y - ux * 0.13f}});
    oblik(s, rep, kKremKuce, kObrub, 0.05f);
    oblik(s, kutija(-w / 2, -h / 2, w / 2, h / 2, h / 2), kKremKuce, kObrub, 0.05f);
    ispuna(s, rep, kKremKuce);  // covers the outline where the tail meets the body
    tekstIzTabele(o, "Tekst", indeks, {0, 0, -0.01f}, &koren, 0.24f, boja(0x6a3b2a), kSlojSavet, 2, true, w - 0.3f);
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
    auto& s = crtezNa(slika, kSlojSavet, 5);
    // Drawn pointing right (+x) with its tip at the origin.
    oblik(s,
          poligon({{0, 0}, {-0.38f, 0.3f}, {-0.38f, 0.12f}, {-0.8f, 0.12f}, {-0.8f, -0.12f}, {-0.38f, -0.12f}, {-0.38f, -0.3f}}),
          vodoravno(-0.8f, boja(0xffd25c), 0, boja(0xff9a3c)), kObrub, 0.05f);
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
