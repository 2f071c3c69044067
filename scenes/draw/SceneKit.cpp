/*
 * Creates positioned objects and a main camera whose height is set once. Unlike its namesake in
 * crtez, this camera gets no SirinaKadra, so a narrower screen shows less width.
 */
#include "scenes/draw/SceneKit.h"

namespace scenes {

engine::GameObject& object(engine::Engine& e, const std::string& name, engine::Vec3 at, engine::GameObject* parent) {
    engine::GameObject& o = e.createObject(name, parent);
    o.setLocalPosition(at);
    return o;
}

engine::Camera& mainCamera(engine::Engine& e, float orthographicSize, engine::Color background) {
    engine::GameObject& o = object(e, "Main Camera", {0, 0, -10});
    o.setTag("MainCamera");
    auto& cam = o.addComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = orthographicSize;
    cam.backgroundColor = background;
    return cam;
}

}  // namespace scenes
