#include "game/start/MikrofonEkranPrvaScenaAndroid.h"

#include "engine/core/Engine.h"
#include "engine/text/ArabicShaper.h"
#include "game/helpers/Tekst.h"
#include "game/localization/Jezici.h"
#include "game/localization/xmlPrvaScena.h"
#include "game/start/Kljucevi.h"

namespace {

std::string zameni(std::string tekst, const std::string& sta, const std::string& cime) {
    for (size_t i = tekst.find(sta); i != std::string::npos; i = tekst.find(sta, i + cime.size()))
        tekst.replace(i, sta.size(), cime);
    return tekst;
}

}  // namespace

void MikrofonEkranPrvaScenaAndroid::onEnable() { postaviNaslov(); }

void MikrofonEkranPrvaScenaAndroid::postaviNaslov() {
    auto* t = titleText.get();
    auto* citac = xmlParser.get();
    if (!t || !citac) return;
    const std::string jezik = Kljuc::jezik.get(prefs());
    // Both entries as written and shaped once when whole: shaping the name's entry first and
    // then the whole again would turn the Arabic back into reading order.
    std::string naslov = zameni(citac->VratiMiTekst(91), "###", citac->VratiMiTekst(59));
    citac->fontovi.primeni(*t, jezik);
    if (jezici::arapski(jezik)) {
        // One line as the table has it (its breaks become spaces), then broken to the box and
        // each line laid out right to left.
        naslov = engine::ArabicShaper::shape(Tekst::prelomi(zameni(zameni(naslov, "\r\n", " "), "\n", " "), slovaURedu));
    } else {
        naslov = Tekst::prelomi(naslov, slovaURedu);
        t->gameObject().setLocalScale({1, 1, 1});
    }
    t->text = naslov;
}

void MikrofonEkranPrvaScenaAndroid::update() {
    const std::string s = dugmici_.procitaj(engine(), hudCamera.get());
    if ((s == MikrofonDugmici::kOk || s == MikrofonDugmici::kX) && !routineRunning("Nastavi"))
        startRoutine("Nastavi", nastavi());
}

engine::Routine MikrofonEkranPrvaScenaAndroid::nastavi() {
    co_await engine::wait(0.1);
    co_await engine::wait(0.5);
    log().info("***************** PALIM LOADER IZ mic1 ***************");
    if (auto* l = loader.get()) l->setActive(true);
    gameObject().setActive(false);
}
