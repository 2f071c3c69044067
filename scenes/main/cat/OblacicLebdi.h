#pragma once
// The hungry cat's thought cloud: when shown, the little bubbles and then the cloud pop in;
// afterwards the cloud bobs and the fish bone inside wiggles.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace scenes {

class OblacicLebdi : public engine::Component {
public:
    engine::Ref<engine::GameObject> oblak, riba;
    std::vector<engine::Ref<engine::GameObject>> mehurici;

    void onEnable() override { t_ = 0; }
    void lateUpdate() override;
    float vreme() const { return t_; }

private:
    float t_ = 0;
};

}  // namespace scenes
