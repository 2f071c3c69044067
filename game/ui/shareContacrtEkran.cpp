/*
 * Each frame's touch event leads to at most one action: the close button is tried first, then the
 * table of buttons, then the back key.
 */
#include "game/ui/shareContacrtEkran.h"

#include <array>
#include <string_view>

#include "game/ui/kontrolaEkrana.h"

namespace {
struct Veza {
    std::string_view dugme;
    const char* poruka;
};
constexpr std::array<Veza, 5> kVeze{{{"1FaceLike", "FaceLike"},
                                     {"2FollowUs", "FollowUS"},
                                     {"3Share", "Share"},
                                     {"4MailUS", "MailUS"},
                                     {"5RateUS", "RateUS"}}};
}  // namespace

void shareContacrtEkran::update() {
    const DodirEkrana::Dogadjaj d = dodir();
    if (d.pusteno == "ContactDuugmmeClose") {
        klik();
        ekran(kontrolaEkrana::Ekran::Pocetni);
        return;
    }
    // The first matching row sends its message and ends the frame, so a back key in the same event
    // is dropped.
    for (const Veza& v : kVeze)
        if (d.pusteno == v.dugme) {
            klik();
            mostu(v.poruka);
            return;
        }
    if (d.nazad) ekran(kontrolaEkrana::Ekran::Pocetni);
}
