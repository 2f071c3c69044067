#include "scenes/minigames/spikes/SpikesPokreti.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes::spikes {

void IzgledMacke::update() {
    const engine::Animator* a = animator.get();
    engine::SpriteRenderer* s = slika.get();
    if (!a || !s) return;
    const bool mrtva = a->getBool("smrt"), desno = a->getBool("pticaLevo"), ceka = a->getBool("Idle");
    const engine::Rigidbody* b = telo.get();
    const float vy = b ? b->velocity.y : 0;
    // Wings beat up while the cat rises after a kick, down as it sinks; waiting, they flutter.
    lebdenje_ += time().deltaTime();
    const bool krilaGore = ceka ? std::fmod(lebdenje_, 0.5f) < 0.25f : vy > 0.5f;
    s->image = mrtva ? pao : krilaGore ? gore : dole;
    // Waiting, it faces right, the way it will set off.
    s->flipX = !mrtva && !ceka ? !desno : false;
    if (ceka && !mrtva) gameObject().setLocalPosition({0, 0.06f * std::sin(lebdenje_ * 4), 0});
    else gameObject().setLocalPosition({});
    if (auto* r = rep.get()) r->setLocalPosition({s->flipX ? repIza : -repIza, -0.02f, 0});
}

void UdarciMacke::onCollisionEnter(const engine::Collision& c) {
    const engine::GameObject* o = c.gameObject;
    if (!o) return;
    if (o->compareTag("prepreka") || o->compareTag("gore") || o->compareTag("dole"))
        if (auto* z = zvuk.get()) z->play();
}

}  // namespace scenes::spikes
