#pragma once
// The start scene's real loader: loads the main scene in the background and shows its progress.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

class RealLoader : public engine::Component {
public:
    engine::Ref<engine::GameObject> loader_bar;
    engine::Ref<engine::GameObject> Ugasi;  // hidden when loading starts; may be unset

    void start() override;
    void update() override;
    float procenat() const { return procenat_; }

private:
    engine::Routine cekajUcitavanje();
    std::shared_ptr<engine::AsyncLoad> ucitavanje_;
    float procenat_ = 0;
};
