#pragma once
// The flies round a dirty cat and the dirt streak on its fur, on the flies object "Muve". When
// the object is shown it checks the stored cleanliness: a clean cat gets no flies and no streak,
// a dirty one buzzing flies and a full streak. The bathroom then fades the streak while the cat
// is soaped and rinsed, sends the flies away when the shower starts and hides them all when a
// wash is done.
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
struct Material;
}  // namespace engine

class Muve : public engine::Component {
public:
    static constexpr int kPragCistoce = 50;  // stored cleanliness from which the cat is clean
    static constexpr float kTrajanjeBledenja = 3;  // seconds of the streak's fade

    // --- Scene-wired ---
    std::shared_ptr<engine::Material> stroka;  // the dirt streak; its colour's alpha shows the dirt
    engine::Ref<engine::ParticleSystem> muve;  // the flies

    bool smanji = false;  // the streak is fading
    float brojac = 0;     // fade progress 0..1

    Muve();
    // Named messages from the bathroom.
    void SmanjiStroku();
    void StaniSmanjiStroku();
    void SmanjiMuve();
    void UgasiMuve();

    void onEnable() override;
    void update() override;

private:
    engine::Routine pripremi();
    engine::Routine utisajZujanje();
    void postaviAlfu(float a);
    void postaviMuve(float brzina, float zivot);
};
