/*
 * Fills the bubble from the bridge's static ad texts and the ad loader's picture each time it is
 * enabled, and shrinks its parts when it is disabled.
 */
#include "game/platform/NativeBubble.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/platform/AdMobNativeAd.h"
#include "game/platform/Komunikacija.h"

void NativeBubble::onEnable() {
    if (auto* t = titleTXT.get()) t->text = Komunikacija::adtitleFace;
    if (auto* t = callToActionTXT.get()) t->text = Komunikacija::adCalltoActionFace;
    if (const AdMobNativeAd* l = AdMobNativeAd::_instanca.get()) {
        AdMobNativeAd::Slika s = l->ReturnIconImage();
        // The large picture stands in when the ad has no icon.
        if (!s) s = l->ReturnBigImage();
        if (auto* i = ikonica.get()) i->image = s;
    }
    gameObject().setActive(false);
}

void NativeBubble::onDisable() {
    for (auto& d : deca)
        if (auto* o = d.get()) o->setLocalScale({0.01f, 0.01f, 1});
}
