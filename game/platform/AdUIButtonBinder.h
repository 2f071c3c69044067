#pragma once
// Binds the privacy, more-games and account-deletion buttons to the ad manager: hands their
// references over (so the host's channel decides which show) and routes their clicks.
#include "engine/core/Component.h"

class AdUIButtonBinder : public engine::Component {
public:
    engine::Ref<engine::GameObject> yinsi_Btn, moregame_Btn, zhuxiao_Btn;  // scene-wired

    void awake() override;
    void start() override;
    // New buttons: the old ones lose this binder's handlers, the new ones get them.
    void Rebind(engine::GameObject* yinsi, engine::GameObject* more, engine::GameObject* zhuxiao);

private:
    void predaj();
    void poveziSve();
    void odveziSve();
    int povezi(engine::GameObject* o, void (*klik)(engine::Engine&));
    int yinsiId_ = 0, moreId_ = 0, zhuxiaoId_ = 0;
};
