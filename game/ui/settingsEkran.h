#pragma once
// The settings screen's root component on "SettingsGlavniEkran": while the screen shows it
// raises the pet controller's settings flag, and it shows the sign-in or the sign-out button
// as the game service answers ("ProverioGoogle").
#include <string>

#include "engine/core/Component.h"

class settingsEkran : public engine::Component {
public:
    engine::Ref<engine::GameObject> SignInDugme, SignOutDugme;

    settingsEkran();
    // Asks the game service, when it is there, whether the player is signed in; without a
    // service there is nothing to sign in to, and neither button shows.
    void onEnable() override;
    void onDisable() override;

    // "logovan": signed in (the sign-out button shows); anything else: signed out.
    void ProverioGoogle(const std::string& stanje);
    void ProveriGoogle();
};
