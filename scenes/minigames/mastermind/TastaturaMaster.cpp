/*
 * Plays the game from the keyboard by calling the game's own objects. Each frame update() gives
 * the keys to one screen, the first visible one in a fixed order, and then postaviFokus() places
 * or hides the rings. The chosen row, column and menu entry last between frames, and koriscena_
 * keeps both rings hidden until an arrow moves one or Enter is used on the board. ciljTable()
 * turns row and column into an object, for pressing as well as for the ring.
 */
#include "scenes/minigames/mastermind/TastaturaMaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/minigames/common/IzMiniIgre.h"
#include "game/minigames/common/PauseScript.h"
#include "game/minigames/mastermind/Galavana.h"
#include "game/minigames/mastermind/PocetniMastermind.h"
#include "game/minigames/mastermind/Tutorial.h"

namespace scenes::mastermind {

namespace {
// An empty reference counts as not visible, so a screen that was not set is passed over. An object
// is asked directly, a component through its object.
template <class T>
bool vidljiv(const engine::Ref<T>& r) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return r && r->activeInHierarchy();
    else return r && r->gameObject().activeInHierarchy();
}
void sakrij(const engine::Ref<engine::GameObject>& o) {
    if (auto* g = o.get()) g->setActive(false);
}
}  // namespace

engine::GameObject* TastaturaMaster::ciljTable() const {
    Galavana* g = tabla.get();
    if (!g) return nullptr;
    if (red_ == 0) return size_t(kolona_) < g->dugmiciboje.size() ? g->dugmiciboje[size_t(kolona_)].get() : nullptr;
    // OK must be ruled out before the places are indexed, as its column is one past the last of
    // them. An empty place gives null: there is no ball to take out.
    if (kolona_ == Galavana::kMesta) return g->DugmeOK.get();
    return g->postavljeno[size_t(kolona_)] ? g->Zabrisanje[size_t(kolona_)].get() : nullptr;
}

bool TastaturaMaster::naTabli() {
    if (!vidljiv(tabla) || vidljiv(pauza) || vidljiv(objasnjenje)) return false;
    return std::none_of(krajevi.begin(), krajevi.end(), [](const auto& k) { return vidljiv(k); });
}

void TastaturaMaster::update() {
    using engine::Key;
    auto& in = input();
    const bool enter = in.getKeyDown(Key::Return) || in.getKeyDown(Key::Space);
    // The order is the priority and one branch runs per frame, so the Enter that closes the
    // explanation cannot also press something on the board.
    if (vidljiv(meni)) {
        meniTaster();
    } else if (vidljiv(tutorijal)) {
        if (in.getKeyDown(Key::Left)) tutorijal->Nazad();
        else if (in.getKeyDown(Key::Right) || enter) tutorijal->Napred();
    } else if (vidljiv(objasnjenje)) {
        if (enter) sakrij(objasnjenje);
    } else if (vidljiv(pauza)) {
        if (enter) pauza->Resume();
    } else if (std::any_of(krajevi.begin(), krajevi.end(), [](const auto& k) { return vidljiv(k); })) {
        if (enter) {
            // As the panel's "Play again": an ad break first, then the next game.
            IzMiniIgre::reklame(engine());
            IzMiniIgre::ponovo(engine());
        }
    } else if (naTabli()) {
        tablaTaster();
    }
    postaviFokus();
}

void TastaturaMaster::meniTaster() {
    using engine::Key;
    auto& in = input();
    const int n = int(dugmadMenija.size());
    if (n == 0) return;
    // Up adds n - 1, not -1, as a negative sum would leave a negative remainder: with 4 buttons,
    // Up from 0 gives (0 + 3) % 4 = 3.
    const int korak = in.getKeyDown(Key::Down) ? 1 : in.getKeyDown(Key::Up) ? n - 1 : 0;
    if (korak) {
        meniIzbor_ = (meniIzbor_ + korak) % n;
        koriscena_ = true;
    }
    if (in.getKeyDown(Key::Return) || in.getKeyDown(Key::Space))
        if (auto* d = dugmadMenija[size_t(meniIzbor_)].get()) meni->Pritisni(d->name());
}

void TastaturaMaster::tablaTaster() {
    using engine::Key;
    auto& in = input();
    // update() calls this only after naTabli() has found the board, so the reference is not empty
    // here.
    Galavana& g = *tabla;
    const Key brojevi[] = {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6};
    for (int c = 0; c < Galavana::kBoja; ++c)
        if (in.getKeyDown(brojevi[c]) && size_t(c) < g.dugmiciboje.size()) {
            g.Dodirni(g.dugmiciboje[size_t(c)].get());
            return;
        }
    const int kolona = red_ == 0 ? Galavana::kBoja : Galavana::kMesta + 1;
    const int korak = in.getKeyDown(Key::Right) ? 1 : in.getKeyDown(Key::Left) ? kolona - 1 : 0;
    if (korak) {
        kolona_ = (kolona_ + korak) % kolona;
        koriscena_ = true;
    }
    if (in.getKeyDown(Key::Up) || in.getKeyDown(Key::Down)) {
        // Between the rows the ring keeps roughly above or below where it was.
        red_ = 1 - red_;
        // red_ is already the new row. Division rounds down: colour 3 goes to place 3 * 4 / 5 = 2,
        // and back to colour 2 * 5 / 4 = 2, while colour 5 and OK lead to each other.
        kolona_ = red_ == 1 ? std::min(kolona_ * Galavana::kMesta / (Galavana::kBoja - 1), int(Galavana::kMesta))
                            : std::min(kolona_ * (Galavana::kBoja - 1) / Galavana::kMesta, Galavana::kBoja - 1);
        koriscena_ = true;
    }
    if (in.getKeyDown(Key::Return) || in.getKeyDown(Key::Space)) {
        koriscena_ = true;
        if (engine::GameObject* o = ciljTable(); o && o->activeInHierarchy()) g.Dodirni(o);
    }
}

void TastaturaMaster::postaviFokus() {
    if (auto* f = fokusMeni.get()) {
        auto* d = vidljiv(meni) && size_t(meniIzbor_) < dugmadMenija.size() ? dugmadMenija[size_t(meniIzbor_)].get() : nullptr;
        f->setActive(koriscena_ && d);
        if (d) f->setPosition(d->position() + engine::Vec3{0, 0, -0.05f});
    }
    if (auto* f = fokusTabla.get()) {
        // naTabli() has to come before igraTraje(), since it also checks that there is a board to
        // ask.
        const bool tu = koriscena_ && naTabli() && tabla->igraTraje();
        f->setActive(tu);
        if (!tu) return;
        // On an empty place the ring shows where the place is.
        engine::Vec3 p;
        Galavana& g = *tabla;
        // OK is left to the last branch, so the ring may rest on it while hidden; tablaTaster()
        // presses it only when active.
        if (engine::GameObject* o = ciljTable(); o && (red_ == 0 || kolona_ < Galavana::kMesta)) {
            p = o->position();
        } else if (red_ == 1 && kolona_ < Galavana::kMesta && size_t(g.indekslinija) < g.TatkoLinija.size()) {
            p = g.TatkoLinija[size_t(g.indekslinija)]->position() + engine::Vec3{Galavana::kMestaX[size_t(kolona_)], 0, 0};
        } else if (auto* ok = g.DugmeOK.get()) {
            // OK's place beside the current line, shown or not.
            p = ok->position();
        }
        f->setPosition({p.x, p.y, -0.5f});
    }
}

}  // namespace scenes::mastermind
