#pragma once
// The settings screen's buttons (on "SettingsGlavniEkran", beside settingsEkran): the language
// button steps through the 19 languages with each one's name and flag, the floating-cat check
// box, the how-to-play, share and credits screens, more games and the privacy page through the
// bridge, and signing in to and out of the game service. Its close button and the back key
// belong to the main screen, which takes the settings down and reopens the room.
#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "game/localization/IzgledJezika.h"
#include "game/ui/MeniEkran.h"

class xmlParser;

class settingsCeoEkran : public MeniEkran {
public:
    int BrojJezik = 0;                   // the settings' language index, 0 to 18
    std::vector<std::string> Imena;      // the names shown, in the settings' order
    std::vector<std::string> ImenaLok;   // the stored language names, in the same order
    std::vector<engine::Ref<engine::GameObject>> IkoniceJezici;  // one flag per language
    engine::Ref<engine::TextMesh> ImeJezika;
    IzgledJezika fontovi;  // the Thai font and material, and the normal ones
    engine::Ref<xmlParser> JezikSkripta;
    engine::Ref<engine::GameObject> CheckOn, CheckOff;
    bool CheckBool = false;

    settingsCeoEkran();
    void start() override;
    void onEnable() override;
    void update() override;

    // The language button: the next language, stored and applied to the scene's texts.
    void SledeciJezik();
    // The check box: flipped, stored, and told to the bridge.
    void PromeniCheck();

protected:
    bool* zastavica() const override { return nullptr; }  // settingsEkran keeps the settings flag

private:
    // Shows language `i`'s flag and name.
    void prikaziJezik(int i);
    void prikaziCheck();
};
