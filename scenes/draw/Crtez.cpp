/*
 * Builds the objects, cameras, shape layers, texts and gradients that scene pictures are composed
 * of. New objects pass through object(), and the helpers that take a parent then copy its object
 * layer, so a child is drawn by the same camera as its parent. That layer is copied once, so
 * moving a finished subtree to another one takes postaviSloj. The two cameras divide the object
 * layers through their culling masks, so mainCamera has to run before hudKamera.
 */
#include "scenes/draw/Crtez.h"

#include <vector>

#include "scenes/draw/SirinaKadra.h"

namespace scenes::crtez {

std::string imeSaBrojem(const std::string& ime, int n) {
    std::string s = ime;
    s += std::to_string(n);
    return s;
}

Color tamnije(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Covers the fraction t of each channel's distance to 1: with t = 0.35 a channel of 0.5 becomes
// 0.675.
Color svetlije(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }

engine::GameObject& object(engine::Engine& e, const std::string& name, engine::Vec3 at, engine::GameObject* parent) {
    engine::GameObject& o = e.createObject(name, parent);
    o.setLocalPosition(at);
    return o;
}

engine::GameObject& drzac(engine::Engine& e, const std::string& name, engine::GameObject* parent, bool interfejs) {
    auto& o = object(e, name, {}, parent);
    // The interface flag wins over the parent's layer; with neither, the new object keeps the
    // layer it was created with.
    if (interfejs) o.setLayer(kSlojInterfejs);
    else if (parent) o.setLayer(parent->layer());
    return o;
}

void postaviSloj(engine::GameObject& o, int layer) {
    o.setLayer(layer);
    for (auto* c : o.children()) postaviSloj(*c, layer);
}

// Changes the layer alone: the sorting orders stay, so the renderers keep their order among
// themselves.
void naSortingSloj(engine::GameObject& o, int sortingLayer) {
    for (auto* r : o.getComponentsInChildren<engine::Renderer>(true)) r->sortingLayer = sortingLayer;
}

engine::Camera& mainCamera(engine::Engine& e, float orthographicSize, engine::Color background) {
    engine::GameObject& o = object(e, "Main Camera", {0, 0, -10});
    o.setTag("MainCamera");
    auto& cam = o.addComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = orthographicSize;
    cam.backgroundColor = background;
    // SirinaKadra rewrites orthographicSize from visina in every lateUpdate, so a later zoom has
    // to change visina, not the camera.
    o.addComponent<SirinaKadra>().visina = orthographicSize;
    return cam;
}

engine::Camera& hudKamera(engine::Engine& e) {
    auto& o = object(e, "HudCamera", {0, 0, -10});
    auto& cam = o.addComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5;
    cam.depth = 1;
    // Clearing here would wipe the picture the main camera has already drawn beneath the
    // interface.
    cam.clearColor = false;
    cam.cullingMask = 1 << kSlojInterfejs;
    o.addComponent<SirinaKadra>().visina = cam.orthographicSize;
    // Replaces the main camera's whole mask, dropping whatever was set before. For layer 5 the HUD
    // mask is 32 and this one is every bit but that, so no object is drawn by both.
    if (auto* glavna = engine::Camera::main(e)) glavna->cullingMask = ~(1 << kSlojInterfejs);
    return cam;
}

engine::ShapeRenderer& crtezNa(engine::GameObject& o, int sortingLayer, int sortingOrder) {
    auto& s = o.addComponent<engine::ShapeRenderer>();
    s.sortingLayer = sortingLayer;
    s.sortingOrder = sortingOrder;
    return s;
}

engine::ShapeRenderer& noviCrtez(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                                 int sortingLayer, int sortingOrder) {
    engine::GameObject& o = object(e, name, at, parent);
    if (parent) o.setLayer(parent->layer());
    return crtezNa(o, sortingLayer, sortingOrder);
}

engine::ShapeLayer& oblik(engine::ShapeRenderer& s, Path p, Paint fill, Color outline, float w) {
    // A width of zero or less passes no stroke at all, and the outline colour is ignored.
    if (w <= 0) return s.add(std::move(p), std::move(fill));
    return s.add(std::move(p), std::move(fill), Paint(outline), w);
}

engine::ShapeLayer& ispuna(engine::ShapeRenderer& s, Path p, Paint fill) { return s.add(std::move(p), std::move(fill)); }

engine::ShapeLayer& potez(engine::ShapeRenderer& s, Path p, Color c, float w) {
    return s.add(std::move(p), std::nullopt, Paint(c), w);
}

engine::TextMesh& natpis(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                         std::string tekst, float visina, Color c, const char* font, int sortingLayer, int sortingOrder) {
    auto& o = object(e, name, at, parent);
    if (parent) o.setLayer(parent->layer());
    auto& t = o.addComponent<engine::TextMesh>();
    t.text = std::move(tekst);
    t.lineHeight = visina;
    t.font = font;
    t.color = c;
    t.sortingLayer = sortingLayer;
    t.sortingOrder = sortingOrder;
    return t;
}

Paint uspravno(float y0, Color dole, float y1, Color gore) {
    // Both ends share x = 0, so the colour depends on y alone, however wide the shape is.
    return Paint::linear({0, y0}, {0, y1}, {{0, dole}, {1, gore}});
}

Paint vodoravno(float x0, Color levo, float x1, Color desno) {
    return Paint::linear({x0, 0}, {x1, 0}, {{0, levo}, {1, desno}});
}

Paint sjaj(float x, float y, float r, Color unutra, Color spolja) {
    return Paint::radial({x, y}, r, {{0, unutra}, {1, spolja}});
}

Paint stopeUspravno(float y0, float y1, std::initializer_list<engine::ColorStop> stops) {
    return Paint::linear({0, y0}, {0, y1}, std::vector<engine::ColorStop>(stops));
}

}  // namespace scenes::crtez
