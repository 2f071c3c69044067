/*
 * Showing the screen raises a shared flag, hides both buttons and sends a question to the service;
 * its answer returns as a message whose text picks one button.
 */
#include "game/ui/settingsEkran.h"

#include "engine/core/Engine.h"
#include "game/pet/KontrolaMacke.h"

namespace {
void upali(const engine::Ref<engine::GameObject>& o, bool da) {
    if (auto* g = o.get()) g->setActive(da);
}
}  // namespace

settingsEkran::settingsEkran() { on("ProverioGoogle", &settingsEkran::ProverioGoogle); }

void settingsEkran::onEnable() {
    KontrolaMacke::AktivanSettingsEkran = true;
    upali(SignInDugme, false);
    upali(SignOutDugme, false);
    ProveriGoogle();
}

void settingsEkran::onDisable() { KontrolaMacke::AktivanSettingsEkran = false; }

void settingsEkran::ProverioGoogle(const std::string& stanje) {
    const bool logovan = stanje == "logovan";
    upali(SignInDugme, !logovan);
    upali(SignOutDugme, logovan);
}

void settingsEkran::ProveriGoogle() {
    // Without that object nothing is asked, and both buttons stay hidden.
    if (find("GooglePlay")) send("GooglePlay", "ProveriSignIn");
}
