/*
 * Passes three button objects to the ad manager and attaches click handlers to them. awake() hands
 * the references over, start() settles the test channel, notifies the host and binds, and Rebind()
 * repeats the hand-over and the binding for a new set. The stored handler ids link binding with
 * unbinding: 0 means this binder has no handler to remove from that button.
 */
#include "game/platform/AdUIButtonBinder.h"

#include "engine/core/Engine.h"
#include "game/platform/AdManager.h"
#include "game/platform/ClickButton.h"

void AdUIButtonBinder::predaj() {
    AdManager::instance->SetBtn(yinsi_Btn.get(), moregame_Btn.get(), zhuxiao_Btn.get());
}

void AdUIButtonBinder::awake() {
    if (AdManager::instance) predaj();
    else log().warning("[AdUIButtonBinder] AdManager.instance 尚未就绪，稍后可能需要手动重试注入 SetBtn。");
}

void AdUIButtonBinder::start() {
    if (AdManager::CurrentChannel() == ChannelType::testmode) {
        if (auto* m = AdManager::instance) m->SetPalform("testmode");
        else AdManager::RuntimeChannel = ChannelType::testmode;
    }
    AdManager::CallAndroid(engine(), "CallAndroidControlPalformShow");
    poveziSve();
}

int AdUIButtonBinder::povezi(engine::GameObject* o, void (*klik)(engine::Engine&)) {
    if (!o) return 0;
    auto* b = o->getComponent<ClickButton>();
    if (!b) {
        log().warning("[AdUIButtonBinder] 物体 `" + o->name() + "` 上未找到 Button 组件，无法绑定点击事件。");
        return 0;
    }
    // A button that already has a handler, even one added elsewhere, is left alone and reported as
    // 0, so odveziSve() will not touch that handler.
    if (b->clickHandlerCount() > 0) return 0;  // bound already
    engine::Engine* e = &engine();
    return b->addClickHandler([e, klik] { klik(*e); });
}

void AdUIButtonBinder::poveziSve() {
    // Clicks reach the manager as it is when clicked (created on first use).
    yinsiId_ = povezi(yinsi_Btn.get(), [](engine::Engine& e) { AdManager::GetInstance(e).YinSi(); });
    moreId_ = povezi(moregame_Btn.get(), [](engine::Engine& e) { AdManager::GetInstance(e).More(); });
    zhuxiaoId_ = povezi(zhuxiao_Btn.get(), [](engine::Engine& e) { AdManager::GetInstance(e).ZhuXiao_Button(); });
}

void AdUIButtonBinder::odveziSve() {
    auto odvezi = [](const engine::Ref<engine::GameObject>& o, int& id) {
        if (id == 0) return;
        if (auto* g = o.get())
            if (auto* b = g->getComponent<ClickButton>()) b->removeClickHandler(id);
        // Reset even when the button object is gone, so a stale id is not used on its replacement.
        id = 0;
    };
    odvezi(yinsi_Btn, yinsiId_);
    odvezi(moregame_Btn, moreId_);
    odvezi(zhuxiao_Btn, zhuxiaoId_);
}

void AdUIButtonBinder::Rebind(engine::GameObject* yinsi, engine::GameObject* more, engine::GameObject* zhuxiao) {
    // Unbinding comes first because it reaches the old buttons through the references overwritten
    // below.
    odveziSve();
    yinsi_Btn = yinsi;
    moregame_Btn = more;
    zhuxiao_Btn = zhuxiao;
    if (AdManager::instance) predaj();
    else log().warning("[AdUIButtonBinder] Rebind 调用时 AdManager.instance 仍未就绪。");
    poveziSve();
}
