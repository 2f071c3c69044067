#pragma once
// The item placer: puts springs, trampolines, propellers, rockets, double points, shields and
// monsters on ordinary platforms, with chances that depend on the platform's height (items grow
// rarer the higher the cat climbs).
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

class FederiSve;
class TrampolineSve;
class EliseSve;
class RaketeSve;
class DupliPoeniSve;
class StitoviSve;
class MonsteriSve;

class GenerishiPomociIMonstere : public engine::Component {
public:
    PURR_CLONEABLE(GenerishiPomociIMonstere)
    engine::Ref<FederiSve> FederiHolder1;
    engine::Ref<TrampolineSve> TrampolineHolder1;
    engine::Ref<EliseSve> EliseHolder1;
    engine::Ref<RaketeSve> RaketeHolder1;
    engine::Ref<DupliPoeniSve> DupliHolder1;
    engine::Ref<StitoviSve> StitoviHolder1;
    engine::Ref<MonsteriSve> MonsteriHolder1;

    // How far above its platform each item sits.
    static constexpr float kFeder = 0.35f, kElisa = 0.3f, kTrambolina = 0.22f, kRaketa = 0.4f, kDupli = 0.3f,
                           kStit = 0.3f, kMonster = 0.5f;

    // A random pick among springs, propellers, trampolines, rockets and double points (or nothing).
    void PostaviNesto(engine::Vec2 p);
    // The chance table for kind k (1 spring, 2 trampoline, 3 propeller, 5 rocket, 7 double
    // points, 8 shield, 9 monster; others nothing). PostaviTacno is the same.
    void PostaviTacnoProcenat(int k, engine::Vec2 p);
    void PostaviTacno(int k, engine::Vec2 p) { PostaviTacnoProcenat(k, p); }

    void PostaviFeder(engine::Vec2 p);
    void PostaviTrampolinu(engine::Vec2 p);
    void PostaviElisu(engine::Vec2 p);
    void PostaviRaketu(engine::Vec2 p);
    void PostaviDupli(engine::Vec2 p);
    void PostaviStit(engine::Vec2 p);
    void PostaviMonstera(engine::Vec2 p);

    // The ranges the two draws are made over at height y (uniform from 0 to below these).
    static int granicaProcenta(float y);
    static int granicaNecega(float y);
};
