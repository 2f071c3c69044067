#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Gui.h"
#include "engine/render/Path.h"
#include "engine/render/Renderer.h"

namespace engine {

SceneRenderer::SceneRenderer(Engine& e)
    : engine_(e), fonts_(std::make_unique<FontLibrary>(&e.log())), text_(nullptr) {
    fonts_->loadDefaults();
    text_ = std::make_unique<TextRenderer>(*fonts_, &e.log());
}

SceneRenderer::~SceneRenderer() {
    if (!attached_) return;
    engine_.setVisibilityPass(nullptr);
    engine_.setScreenCapture(nullptr);
}

void SceneRenderer::attach() {
    engine_.setVisibilityPass([this] { updateVisibility(); });
    engine_.setScreenCapture(
        [this](const std::string& file, int scale, std::string* error) { return screenshot(file, scale, error); });
    attached_ = true;
}

Affine SceneRenderer::localToImage(const Camera& cam, const Renderer& r, float w, float h, float& ppu) const {
    const auto& at = r.placement();
    auto toImage = [&](Vec3 world) {
        Vec3 s = cam.worldToScreenPoint(world);
        // Screen has y up from the bottom; the image has rows from the top.
        return Point{s.x * w / cam.pixelWidth(), h - s.y * h / cam.pixelHeight()};
    };
    Point o = toImage(at.origin), x = toImage(at.xEnd), y = toImage(at.yEnd);
    Affine m = Affine::fromPoints(o, x, y);
    ppu = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    return m;
}

namespace {

bool onScreen(const Affine& m, const RectF& b, float w, float h) {
    if (b.empty()) return false;
    Point c[4] = {m.apply({b.x, b.y}), m.apply({b.right(), b.y}), m.apply({b.x, b.bottom()}), m.apply({b.right(), b.bottom()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto p : c) { x0 = std::min(x0, p.x); x1 = std::max(x1, p.x); y0 = std::min(y0, p.y); y1 = std::max(y1, p.y); }
    return x1 >= 0 && y1 >= 0 && x0 <= w && y0 <= h;
}

struct Item {
    Renderer* r;
    float depth;
    size_t order;
};

// The renderers `cam` draws, in drawing order.
std::vector<Item> gather(World& world, const Camera& cam) {
    std::vector<Item> items;
    size_t n = 0;
    Vec3 eye = cam.gameObject().position(), forward = cam.forward();
    for (Renderer* r : world.kind<Renderer>()) {
        if (r->destroyed() || !r->gameObject().activeInHierarchy()) continue;
        ++n;
        if (!r->enabled() || !cam.drawsLayer(r->gameObject().layer())) continue;
        float depth = Vec3::dot(r->placement().position - eye, forward);
        if (depth < cam.nearClipPlane || depth > cam.farClipPlane) continue;
        items.push_back({r, depth, n});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;  // far first
        return a.order < b.order;
    });
    return items;
}

}  // namespace

void SceneRenderer::updateVisibility() {
    World& world = engine_.world();
    float w = float(engine_.input().screenWidth()), h = float(engine_.input().screenHeight());
    uint64_t pass = world.nextStamp();  // unique in this world, so no mark is mistaken for this pass's
    for (Camera* cam : Camera::all(engine_)) {
        for (const Item& it : gather(world, *cam)) {
            float ppu;
            Affine m = localToImage(*cam, *it.r, w, h, ppu);
            if (onScreen(m, it.r->localBounds(), w, h)) it.r->seenInPass_ = pass;
        }
    }
    // The ones whose visibility changes, held weakly: a callback may destroy others.
    std::vector<Ref<Renderer>> changed;
    for (Renderer* r : world.kind<Renderer>()) {
        if (r->destroyed() || !r->gameObject().activeInHierarchy()) continue;
        if ((r->seenInPass_ == pass) != r->visible_) changed.emplace_back(r);
    }
    for (auto& ref : changed) {
        Renderer* r = ref.get();
        if (!r) continue;
        bool now = r->seenInPass_ == pass;
        r->visible_ = now;
        std::vector<Ref<Component>> comps;
        for (auto& c : r->gameObject().components()) comps.emplace_back(c.get());
        for (auto& cr : comps) {
            Component* c = cr.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            world.guard(*c, now ? "onBecameVisible" : "onBecameInvisible",
                        [&] { now ? c->onBecameVisible() : c->onBecameInvisible(); });
        }
    }
}

void SceneRenderer::render(Image& target) { draw(target, 1); }

void SceneRenderer::draw(Image& target, int scale) {
    int W = engine_.input().screenWidth() * scale, H = engine_.input().screenHeight() * scale;
    if (target.width() != W || target.height() != H) target.resize(W, H);
    Canvas canvas(target);
    canvas.setTextRenderer(text_.get());
    lastDrawn_ = 0;
    auto cams = Camera::all(engine_);
    // Black shows only where no camera clears first.
    if (cams.empty() || !cams.front()->clearColor) canvas.clear(Color::black());
    for (Camera* cam : cams) {
        canvas.resetTransform();
        if (cam->clearColor) canvas.clear(cam->backgroundColor);
        for (const Item& it : gather(engine_.world(), *cam)) {
            float ppu;
            Affine m = localToImage(*cam, *it.r, float(W), float(H), ppu);
            if (!onScreen(m, it.r->localBounds(), float(W), float(H)) && it.r->localBounds().w > 0) continue;
            canvas.save();
            canvas.setTransform(m);
            DrawContext ctx{canvas, text_.get(), ppu};
            it.r->draw(ctx);
            canvas.restore();
            ++lastDrawn_;
        }
    }
    canvas.resetTransform();
    if (scale != 1) canvas.setTransform(Affine::scaling(float(scale), float(scale)));
    drawLabels(canvas);
}

void SceneRenderer::drawLabels(Canvas& c) {
    for (const auto& l : engine_.gui().labels()) {
        if (l.style.background.a > 0) {
            Path bg;
            bg.addRoundedRect(l.rect, 8);
            c.fill(bg, Paint(l.style.background));
        }
        TextStyle st;
        st.size = l.style.fontSize;
        st.color = l.style.color;
        st.align = l.style.centered ? HAlign::Center : HAlign::Left;
        st.valign = VAlign::Middle;
        c.save();
        c.clipRect(l.rect);
        Point at{l.style.centered ? l.rect.x + l.rect.w / 2 : l.rect.x + 6, l.rect.y + l.rect.h / 2};
        c.drawText(l.text, at, st);
        c.restore();
    }
}

bool SceneRenderer::screenshot(const std::filesystem::path& file, std::string* error) {
    return screenshot(file, 1, error);
}

bool SceneRenderer::screenshot(const std::filesystem::path& file, int scale, std::string* error) {
    if (scale < 1 || scale > 8) {
        if (error) *error = "a screenshot is drawn at 1 to 8 times the screen, not " + std::to_string(scale);
        return false;
    }
    Image img;
    draw(img, scale);
    return img.savePng(file, error);
}

}  // namespace engine
