/*
 * Takes the game over when the full-screen ad is enabled and gives it back on disable. onEnable
 * mutes the sound through the bridge, raises the shared Chartboost flag and fills in texts and
 * pictures; onDisable lowers the flag and asks for the sound again. The layout runs from a delayed
 * call and sizes the large image by its own proportions. update answers the back key and a
 * completed tap on the ad's buttons with delayed calls that ask the loader for another ad before
 * the object is hidden.
 */
#include "game/platform/native_ad_calculations.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/helpers/Tekst.h"
#include "game/platform/AdMobNativeAd.h"
#include "game/platform/Komunikacija.h"

namespace {
void ponovoUcitaj() {
    if (auto* l = AdMobNativeAd::_instanca.get()) l->UcitajPonovoNativeAd();
}
}  // namespace

native_ad_calculations::native_ad_calculations() {
    on("OtvoriAdChoice", &native_ad_calculations::OtvoriAdChoice);
    on("rasporedi", &native_ad_calculations::rasporedi);
    on("skloni", &native_ad_calculations::skloni);
    on("otvoren", &native_ad_calculations::otvoren);
}

void native_ad_calculations::onEnable() {
    if (find("Komunikacija")) send("Komunikacija", "UgasiZvukZaVideoReklame");
    Komunikacija::Chartboost = true;
    popuni();
    time().setTimeScale(1);
    // No ad is ever loaded here: the screen gives the game back at once.
    gameObject().setActive(false);
}

void native_ad_calculations::onDisable() {
    time().setTimeScale(1);
    Komunikacija::Chartboost = false;
    if (find("Komunikacija")) send("Komunikacija", "UpaliZvukZaVideoReklame");
    // Cleared so that the next app pause is not taken for the ad's.
    Komunikacija::pozvaneReklame = false;
}

void native_ad_calculations::popuni() {
    if (auto* t = native_ad_headline.get()) t->text = Komunikacija::adtitleFace;
    if (auto* t = native_ad_callToAction.get()) t->text = Komunikacija::adCalltoActionFace;
    if (auto* t = native_ad_description.get()) t->text = Komunikacija::adDescription;
    const AdMobNativeAd* loader = AdMobNativeAd::_instanca.get();
    if (auto* logo = native_ad_logoImage.get()) {
        AdMobNativeAd::Slika ikona = loader ? loader->ReturnIconImage() : nullptr;
        logo->image = ikona;
        // A missing icon, or a missing loader, hides the logo's object.
        logo->gameObject().setActive(ikona != nullptr);
    }
    if (AdMobNativeAd::Slika velika = loader ? loader->ReturnBigImage() : nullptr) {
        for (auto* s : {native_ad_largeImage_source.get(), native_ad_largeImage.get()})
            if (s) s->image = velika;
    }
    invoke("rasporedi", 0.1f);
}

void native_ad_calculations::rasporedi() {
    // Loader and picture are read afresh, since this runs 0.1 s after popuni and the ad may have
    // changed by then.
    const AdMobNativeAd* loader = AdMobNativeAd::_instanca.get();
    AdMobNativeAd::Slika velika = loader ? loader->ReturnBigImage() : nullptr;
    // Without a picture there is nothing to size.
    if (!velika || velika->width() <= 0 || velika->height() <= 0) return;
    setNativeAdBounds(float(velika->width()), float(velika->height()));
}

void native_ad_calculations::setNativeAdBounds(float w, float h) {
    const float W = canvasRect.sirina, H = canvasRect.visina;
    // Written as negated tests so that NaN is refused too, before the division.
    if (!(w > 0) || !(h > 0)) return;
    const float odnos = w / h;
    float visina = 0;
    if (nativeDialog) {
        screenMaxHeight = kDijalogNajvise;
        // On a canvas 640 wide, a 1200 x 600 picture gets height 320 and width 600; a square one
        // would be 640 high and is cut to 500.
        visina = W / odnos;
        log().info("Native Ad Large Image Height: " + Tekst::broj(visina));
        if (visina > kDijalogNajvise) {
            visina = kDijalogNajvise;
            log().info("Veca slika od ocekivane: " + Tekst::broj(visina));
        }
        largeImage.visina = visina;
        largeImage.levo = largeImage.desno = 20;
        largeImage.sirina = W - 40;
    } else {
        screenMaxHeight = H * kEkranDeo / 100;
        log().info("Screen Max Height: " + Tekst::broj(screenMaxHeight));
        float sirina = 0;
        // With a 1000 x 1000 canvas the limit is 400: a 1200 x 600 picture would be 500 high, so
        // it becomes 800 x 400.
        if (h < w) {
            visina = W / odnos;
            sirina = W;
            if (visina > screenMaxHeight) {
                visina = screenMaxHeight;
                sirina = odnos * visina;
                log().info("Veca slika od ocekivane: " + Tekst::broj(visina));
            }
            log().info("Native Ad Large Landscape: " + Tekst::broj(visina));
        } else {
            // Square pictures come here as well. The start is the picture's own height: 600 x 800
            // under a limit of 400 becomes 300 x 400.
            visina = h;
            if (visina > screenMaxHeight) {
                visina = screenMaxHeight;
                log().info("Veca slika od ocekivane: " + Tekst::broj(visina));
            }
            sirina = odnos * visina;
            log().info("Native Ad Large Portrait: " + Tekst::broj(visina));
        }
        largeImage.sirina = sirina;
        largeImage.visina = visina;
    }
    headlineSirina = W - 60;
    // Moves the content block with the image's height, so a height of 400 gives an offset of -400.
    native_ad_contentWrapper.vrh = -visina;
}

// Gives null without a camera or a hit; update turns that into an empty name.
engine::GameObject* native_ad_calculations::pogodi() const {
    const engine::Camera* cam = NativeAdCamera.get();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    // The ad's own buttons answer while the ad covers the game.
    if (!engine().physics().raycast(cam->screenPointToRay(input().mousePosition()), hit, kDomet, cam->cullingMask))
        return nullptr;
    return hit.gameObject;
}

void native_ad_calculations::update() {
    if (input().backReleased()) {
        time().setTimeScale(1);
        invoke("skloni", 0.1f);
        return;
    }
    const std::string skala = Tekst::broj(time().timeScale());
    if (input().getMouseButtonDown()) {
        engine::GameObject* o = pogodi();
        // The name is kept, not the pointer, so nothing dangles if the object goes before the
        // release.
        pritisnuto_ = o ? o->name() : "";
        log().info("Klikce na: " + pritisnuto_ + " : " + skala);
    }
    if (input().getMouseButtonUp()) {
        engine::GameObject* o = pogodi();
        const std::string ime = o ? o->name() : "";
        log().info("Klikce na 2: " + ime + " : " + skala);
        if (!ime.empty() && ime == pritisnuto_ && (ime == "ctaButton" || ime == "iconButton")) {
            time().setTimeScale(1);
            // A second tap within the second restarts the wait instead of queuing another call.
            cancelInvoke("otvoren");
            invoke("otvoren", 1.0f);
        }
        pritisnuto_.clear();
    }
}

engine::Routine native_ad_calculations::sakrijPosle(float sekundi) {
    co_await engine::wait(sekundi);
    // The object may have been hidden during the wait, for example by otvoren.
    if (gameObject().activeSelf()) gameObject().setActive(false);
}

// Runs 0.1 s after the back key and has the ad hidden another 0.1 s later, after the reload
// request.
void native_ad_calculations::skloni() {
    log().info("Skloni native ad NI");
    ponovoUcitaj();
    startRoutine("sakrij", sakrijPosle(0.1f));
}

void native_ad_calculations::otvoren() {
    log().info("OtvorenNativeAd NI");
    ponovoUcitaj();
    if (gameObject().activeSelf()) gameObject().setActive(false);
}

void native_ad_calculations::OtvoriAdChoice(const std::string&) { log().info("OtvoriAdChoice Native"); }
