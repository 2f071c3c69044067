#pragma once
// A Cat vs Dog runner's looks: its legs stride while it runs on the ground and stretch out in the
// air, and its shadow on the ground shrinks as it leaps. Time stops with the game's time, so a
// paused runner stands still.
#include <array>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace scenes::watchout {

class Trkac : public engine::Component {
public:
    PURR_CLONEABLE(Trkac)
    static constexpr float kKorak = 0.11f;  // seconds a stride shows

    engine::Ref<engine::SpriteRenderer> slika;
    std::array<std::shared_ptr<const engine::Image>, 3> slike;  // by Korak: two strides, the leap
    engine::Ref<engine::GameObject> senka;  // on the carrier, under the runner
    float sirinaSenke = 1;

    void lateUpdate() override;

private:
    float vreme_ = 0;
};

}  // namespace scenes::watchout
