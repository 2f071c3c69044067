#pragma once
// On each small runner of Cat vs Dog: when a big runner (a collider whose object's name holds
// "Veliki") reaches it, the small one is knocked down (its picture gives way to its effect), the
// game is over ("Poginuo" to "Kontrola") and the scene's hit effect plays where it was hit. It
// then stops listening, so one hit counts once.
#include "engine/core/Component.h"

class TriggerMali : public engine::Component {
public:
    PURR_CLONEABLE(TriggerMali)
    static constexpr const char* kVeliki = "Veliki";
    engine::Ref<engine::GameObject> Efekat, Sprajt;
    void onTriggerEnter(engine::Collider& other) override;
};
