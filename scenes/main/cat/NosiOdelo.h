#pragma once
// The cat's outfit on a picture of the cat that the poser does not draw (the cat asleep on the
// bed): one layer of a shape renderer shows the outfit's texture at its natural proportions,
// centred on the layer's shape, and hides while the cat wears none. Follows every change of the
// outfit material.
#include <cstddef>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Image;
class ShapeRenderer;
struct Material;
}  // namespace engine

namespace scenes {

class NosiOdelo : public engine::Component {
public:
    std::shared_ptr<engine::Material> odelo;
    engine::Ref<engine::ShapeRenderer> slika;
    size_t sloj = 0;

    void onEnable() override { obuci(); }
    void lateUpdate() override { obuci(); }

private:
    void obuci();
    std::shared_ptr<const engine::Image> nosi_;
    bool obucena_ = false;
};

}  // namespace scenes
