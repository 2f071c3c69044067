/*
 * Applies a colour theme to the tic-tac-toe board and remembers the player's choice. The stored
 * number is applied at start, and later choices come from taps on the themes screen. Both paths
 * end in primeni, which switches the background, recolours the marks and moves the frame.
 */
#include "game/minigames/tictactoe/TemeIksOks.h"

#include "game/start/Kljucevi.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/minigames/tictactoe/GamePlay.h"
#include "game/minigames/tictactoe/TablaIksOks.h"

void TemeIksOks::start() {
    const int n = Kljuc::IksOksTema.get(prefs());
    primeni(n >= 0 && size_t(n) < teme.size() ? n : 0);  // a stored number this scene does not know: the first
}

void TemeIksOks::update() {
    const auto* ekran = Ekran.get();
    // While the themes screen is hidden, neither taps nor the back key are read here.
    if (!ekran || !ekran->activeInHierarchy()) return;
    const auto d = dodir_.procitaj(engine(), nullptr, TablaIksOks::kDometDodira);
    if (d.nazad) {
        input().useBack();
        if (!iksoks::zatvoriReklamu(engine())) send("GLAVNI", "UkljuciEkran", "1");
        return;
    }
    const std::string& ime = d.pusteno;
    if (ime == "CloseThemes") {
        send("GLAVNI", "UkljuciEkran", "1");
    } else if (ime.size() == std::string_view(kIzbor).size() + 1 && ime.starts_with(kIzbor)) {
        // Exactly one character follows the prefix; one that is not a digit falls outside 0 to 9
        // and is ignored.
        const int n = ime.back() - '0';
        if (n >= 0 && n <= 9) izaberi(n);
    }
}

void TemeIksOks::izaberi(int n) {
    if (n < 0 || size_t(n) >= teme.size()) {
        log().warning("IksOks: nema teme " + std::to_string(n));
        return;
    }
    primeni(n);
    // Stored only after the range check, so a refused number leaves the saved theme as it was.
    Kljuc::IksOksTema.set(prefs(), n);
}

void TemeIksOks::primeni(int n) {
    // Start passes 0 even when the list is empty, and this stops the indexing below.
    if (size_t(n) >= teme.size()) return;
    tema_ = n;
    for (size_t i = 0; i < Pozadine.size(); ++i)
        if (auto* p = Pozadine[i].get()) p->setActive(int(i) == n);
    for (auto& r : ZnakoviX)
        if (auto* z = r.get()) z->color = teme[size_t(n)].x;
    for (auto& r : ZnakoviO)
        if (auto* z = r.get()) z->color = teme[size_t(n)].o;
    auto* okvir = Okvir.get();
    auto* izbor = size_t(n) < Izbori.size() ? Izbori[size_t(n)].get() : nullptr;
    // A theme without a choice button still applies; the frame just stays where it was.
    if (okvir && izbor) {
        const engine::Vec3 p = izbor->position();
        okvir->setPosition({p.x, p.y, okvir->position().z});
    }
}
