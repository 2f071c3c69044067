/*
 * One class plays two parts, chosen by `Majmun`: an item that enters is sorted by its parent's
 * name, then pojedi or padnePod applies the rules and returns it to an idle pool. Score and High
 * are static, so the points the mouth collects are there when the floor ends the game. Either
 * ending runs both kraj and Dead, which switch the screens and store a new best score.
 */
#include "game/minigames/fooddrop/ImpactVocke.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/Kljucevi.h"

namespace {
void pusti(const engine::Ref<engine::AudioSource>& z) {
    if (auto* s = z.get()) s->play();
}
void prikazi(const engine::Ref<engine::GameObject>& o, bool active) {
    if (auto* g = o.get()) g->setActive(active);
}
void napisi(const engine::Ref<engine::TextMesh>& t, std::string tekst) {
    if (auto* m = t.get()) m->text = std::move(tekst);
}
}  // namespace

void ImpactVocke::start() {
    KontrolaMacke::UsaoUMiniIgricu = true;
    Score = 0;
    // High is shared, so it is enough that the floor loads it.
    if (!Majmun) {
        High = Kljuc::HighScoreVocke.get(prefs());
        napisi(HighScoreText, std::to_string(High));
    }
}

void ImpactVocke::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& vocka = other.gameObject();
    // Items put away with the others when the game ended in this same step are out of play.
    if (!vocka.activeInHierarchy()) return;
    log().info("pogodjen");
    const engine::GameObject* drzac = vocka.parent();
    // The holder's name is the only mark of a good item, so it is read before vratiU changes the
    // parent. An item under another parent, or under none, counts as rotten.
    const bool dobra = drzac && drzac->name() == "OkVocke2";
    if (Majmun) pojedi(vocka, dobra);
    else padnePod(vocka, dobra);
    KontrolaMacke::PoceoDaIgraMiniIgricu = true;
}

void ImpactVocke::vratiU(engine::GameObject& vocka, const engine::Ref<engine::GameObject>& bazen) {
    // Idle items stay inactive in the pool until KontrolaVocke::pusti wakes them.
    vocka.setActive(false);
    if (auto* b = bazen.get()) vocka.setParent(b);
}

void ImpactVocke::pojedi(engine::GameObject& vocka, bool dobra) {
    startRoutine("OtvoriUsta", otvoriUsta());
    vocka.setActive(false);
    if (dobra) {
        pusti(PojeoZvuk);
        log().info("majmun pojeo vocku");
        vratiU(vocka, OkVockeHolder);
        ++Score;
        napisi(PoeniText, std::to_string(Score));
    } else {
        pusti(FujZvuk);
        pusti(UmroZvuk);
        Poginuo = true;
        kraj();
        napisi(PromasheneText, "");
        Dead();
        log().info("majmun pojeo nesto drugo");
        vratiU(vocka, PokvareneVockeHolder);
    }
}

void ImpactVocke::padnePod(engine::GameObject& vocka, bool dobra) {
    vocka.setActive(false);
    if (!dobra) {
        pusti(PljasZvuk);
        log().info("promashio nesto drugo");
        vratiU(vocka, PokvareneVockeHolder);
        return;
    }
    ++PromasheneVocke;
    // The seventh miss still only shows "7/8"; the eighth makes 8 > 7 and ends the game.
    if (PromasheneVocke > kDozvoljenihPromasaja) {
        Poginuo = true;
        pusti(UmroZvuk);
        Dead();
        kraj();
        napisi(PromasheneText, "");
    } else {
        pusti(PromasajZvuk);
        napisi(PromasheneText, std::to_string(PromasheneVocke) + "/8");
    }
    log().info("Promashene vocke " + std::to_string(PromasheneVocke));
    log().info("promashio vocku");
    vratiU(vocka, OkVockeHolder);
}

// The game stops: no more drops, the end screen, every item put away.
void ImpactVocke::kraj() {
    prikazi(Kontrola, false);
    prikazi(ZadnjiEkran, true);
    // Items under `Vocke` are now inactive in the hierarchy, which is what onTriggerEnter checks
    // before it counts anything.
    prikazi(Vocke, false);
}

void ImpactVocke::Dead() {
    // An equal score writes nothing. High is raised before the message and the text below, so both
    // carry a new record.
    if (Score > High) {
        Kljuc::HighScoreVocke.set(prefs(), Score);
        High = Score;
    }
    if (find("Komunikacija")) send("Komunikacija", "SkorZaFoodDrop", High);
    napisi(HighScoreText, std::to_string(High));
    napisi(ScoreText, std::to_string(Score));
    prikazi(HUD, false);
}

engine::Routine ImpactVocke::otvoriUsta() {
    prikazi(Otvorena, true);
    prikazi(Zatvorena, false);
    co_await engine::wait(kUstaOtvorena);
    prikazi(Otvorena, false);
    prikazi(Zatvorena, true);
}
