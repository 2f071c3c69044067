#include "game/platform/Komunikacija.h"

#include "engine/core/Engine.h"
#include "game/start/prvaScena.h"

void Komunikacija::resetStatics() {
    Chartboost = ImaNet = pozvaneReklame = imaVideoReklame = imaAdMobVideo = imaNativeAd = everyPlaySpreman = false;
    adtitleFace.clear();
    adCalltoActionFace.clear();
    adDescription.clear();
}

void Komunikacija::awake() {
    engine().dontDestroyOnLoad(gameObject());
    if (prvaScena* p = prvascena.get()) p->PodesiNaPocetku();
}
