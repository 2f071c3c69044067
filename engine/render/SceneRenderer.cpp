/*
 * Each frame is turned into one ordered list of pieces (clears, renderers per camera, labels),
 * which is compared with last frame's list to find the pixel rectangles that may differ; those are
 * painted again in the kept frame. drawFrame runs the steps in a fixed order: gather, compare,
 * refresh the kept background, redraw, then swap the list into previous_ for the next comparison.
 * Pieces are matched by id and judged by key, and the reach measured while drawing is what later
 * frames use to know which pixels to repair. Visibility is a separate pass that draws nothing and
 * shares only the camera mapping and the walk over renderers.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawKey.h"
#include "engine/render/Gui.h"
#include "engine/render/Path.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// One camera's mapping from the world to image pixels for one frame: the camera's pose and
// projection worked out once instead of for every point (the same arithmetic as
// Camera::worldToScreenPoint, so the same numbers come out).
struct CameraView {
    const Camera* camera;
    Vec3 eye, right, up, forward;
    bool ortho;
    float orthoSize, tanHalf, aspect, pw, ph, w, h;

    CameraView(const Camera& cam, float imageW, float imageH)
        : camera(&cam), eye(cam.gameObject().position()), right(cam.right()), up(cam.up()), forward(cam.forward()),
          ortho(cam.orthographic), orthoSize(cam.orthographicSize),
          tanHalf(std::tan(cam.fieldOfView * 0.5f * kDeg2Rad)), aspect(cam.aspect()), pw(cam.pixelWidth()),
          ph(cam.pixelHeight()), w(imageW), h(imageH) {}

    // With an orthographic size of 5, aspect 2 and an 800 by 400 image of the same size as the
    // camera's, a point 5 right and 2.5 above the eye has halfW 10 and halfH 5, so it lands at
    // (600, 100).
    Point toImage(Vec3 world) const {
        Vec3 d = world - eye;
        float x = Vec3::dot(d, right), y = Vec3::dot(d, up), z = Vec3::dot(d, forward);
        float halfH = ortho ? orthoSize : tanHalf * (z != 0 ? z : 1e-6f);
        float halfW = halfH * aspect;
        float sx = (x / (2 * halfW) + 0.5f) * pw, sy = (y / (2 * halfH) + 0.5f) * ph;
        // Screen has y up from the bottom; the image has rows from the top.
        return {sx * w / pw, h - sy * h / ph};
    }
    // The renderer's local space to image pixels, and how many pixels a local unit spans.
    Affine place(const Renderer& r, float& ppu) const {
        // Three projected points define the whole mapping, so under perspective the object is
        // drawn as a flat affine patch, with no foreshortening inside it.
        const auto& at = r.placement();
        Affine m = Affine::fromPoints(toImage(at.origin), toImage(at.xEnd), toImage(at.yEnd));
        // The square root of the determinant is the geometric mean scale: 100 pixels per unit
        // across and 25 up give 50.
        ppu = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        return m;
    }
    float depth(const Renderer& r) const { return Vec3::dot(r.placement().position - eye, forward); }
};

// Tests the box around the four transformed corners, so a rotated object may count as on screen
// when only its box touches. Touching an edge counts, and empty bounds never do.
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

// `f(renderer)` for every renderer the camera would draw, in the world's order.
template <class F>
void eachDrawn(World& world, const CameraView& v, F&& f) {
    // Inactive and destroyed ones are skipped, but a disabled renderer or one on a layer this
    // camera leaves out is still passed to `f`, with false, so the callback must check the flag.
    const Camera& cam = *v.camera;
    for (Renderer* r : world.kind<Renderer>()) {
        if (r->destroyed() || !r->gameObject().activeInHierarchy()) continue;
        f(r, r->enabled() && cam.drawsLayer(r->gameObject().layer()));
    }
}

// The renderers the camera draws, in drawing order.
void gather(World& world, const CameraView& v, std::vector<Item>& items) {
    items.clear();
    size_t n = 0;
    const Camera& cam = *v.camera;
    eachDrawn(world, v, [&](Renderer* r, bool drawn) {
        // Counted before the tests below, so `order` is the place among all active renderers and
        // settles ties when layer, order and depth are equal.
        ++n;
        if (!drawn) return;
        float depth = v.depth(*r);
        if (depth < cam.nearClipPlane || depth > cam.farClipPlane) return;
        items.push_back({r, depth, n});
    });
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;  // far first
        return a.order < b.order;
    });
}

IntRect outward(const RectF& r) {
    // Two pixels around: anti-aliasing and rounding never reach further.
    auto px = [](float v) { return int(std::clamp(v, -1e8f, 1e8f)); };
    // Converting a non-finite or huge float to int is undefined, so the first gives an empty
    // rectangle and the second is clamped. For x 10.3 and width 5 the result runs from 8 to 18.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) return {};
    int x0 = px(std::floor(r.x)) - 2, y0 = px(std::floor(r.y)) - 2;
    int x1 = px(std::ceil(r.right())) + 2, y1 = px(std::ceil(r.bottom())) + 2;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

IntRect unite(const IntRect& a, const IntRect& b) {
    // An empty side is ignored rather than joined, so a default rectangle can start a running
    // union without dragging it to the origin.
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}

// Widened before multiplying, so large rectangles do not overflow int.
int64_t area(const IntRect& r) { return r.empty() ? 0 : int64_t(r.w) * r.h; }

bool inside(const IntRect& r, const IntRect& outer) {
    return r.empty() || (r.x >= outer.x && r.y >= outer.y && r.right() <= outer.right() && r.bottom() <= outer.bottom());
}

// Few rectangles that cover `rects` (clipped to the screen): ones that overlap, or nearly
// so, become their common bounds, since drawing a pixel twice costs more than a little slack.
void merge(std::vector<IntRect>& rects, const IntRect& screen) {
    // Clipping compacts the list in place. Everything after this lies on the screen, which redraw
    // needs when it copies rows.
    size_t n = 0;
    for (const IntRect& r : rects)
        if (IntRect c = r.intersect(screen); !c.empty()) rects[n++] = c;
    rects.resize(n);
    // Starts again after each join, because the grown rectangle may now meet one already passed
    // over. Each join removes an entry, so this ends, and no two rectangles left overlap.
    for (bool again = true; again;) {
        again = false;
        for (size_t i = 0; i < rects.size() && !again; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                IntRect u = unite(rects[i], rects[j]);
                // Joins when the common bounds are at most 1.25 times the two areas. Two 10 by 10
                // squares with a gap of 2 give 220 against a limit of 250 and join; with a gap of
                // 6 they give 260 and stay apart.
                if (area(u) * 4 <= (area(rects[i]) + area(rects[j])) * 5 || !rects[i].intersect(rects[j]).empty()) {
                    rects[i] = u;
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    again = true;
                    break;
                }
            }
    }
    // Each region walks the list of pieces again, so a long list is replaced by its overall
    // bounds.
    if (rects.size() > 12) {
        IntRect all;
        for (const IntRect& r : rects) all = unite(all, r);
        rects.assign(1, all);
    }
}

// Ids must be steady from frame to frame. Clear 0 is the black backdrop (id 1) and camera i uses
// clear i + 1; labels start far above, with label 0 at 33554433.
constexpr uint64_t clearId(size_t camera) { return (uint64_t(camera) << 1) | 1; }
constexpr uint64_t labelId(size_t i) { return ((uint64_t(1) << 24) + uint64_t(i)) << 1 | 1; }
// The camera index goes in the low six bits, because one renderer seen by two cameras is two
// pieces with separate places and keys.
uint64_t rendererId(const Renderer* r, size_t camera) {
    return uint64_t(reinterpret_cast<uintptr_t>(r)) * 64 + (camera % 64);
}

}  // namespace

SceneRenderer::SceneRenderer(Engine& e)
    : engine_(e), fonts_(std::make_unique<FontLibrary>(&e.log())), text_(nullptr) {
    // text_ works on *fonts_, so the library is made and filled first; being declared later, text_
    // is also destroyed first.
    fonts_->loadDefaults();
    text_ = std::make_unique<TextRenderer>(*fonts_, &e.log());
}

SceneRenderer::~SceneRenderer() {
    // The installed callbacks capture `this`, so they must go before the object does. One that was
    // never attached leaves the engine's hooks alone.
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

void SceneRenderer::setRetained(bool on) {
    retained_ = on;
    // Dropping both kept images makes the next frame draw whole, whichever way the switch goes.
    frameValid_ = baseValid_ = false;
}

// Marks first, then notifies: no callback runs until every camera has been tested, so callbacks
// cannot disturb the walk or see a half-finished result.
void SceneRenderer::updateVisibility() {
    World& world = engine_.world();
    float w = float(engine_.input().screenWidth()), h = float(engine_.input().screenHeight());
    uint64_t pass = world.nextStamp();  // unique in this world, so no mark is mistaken for this pass's
    for (Camera* cam : Camera::all(engine_)) {
        CameraView view(*cam, w, h);
        eachDrawn(world, view, [&](Renderer* r, bool drawn) {
            // One camera seeing it is enough, so later cameras skip the projection.
            if (!drawn || r->seenInPass_ == pass) return;
            float depth = view.depth(*r);
            if (depth < cam->nearClipPlane || depth > cam->farClipPlane) return;
            float ppu;
            Affine m = view.place(*r, ppu);
            if (onScreen(m, r->localBounds(), w, h)) r->seenInPass_ = pass;
        });
    }
    // The ones whose visibility changes, held weakly: a callback may destroy others.
    std::vector<Ref<Renderer>> changed;
    for (Renderer* r : world.kind<Renderer>()) {
        if (r->destroyed() || !r->gameObject().activeInHierarchy()) continue;
        if ((r->seenInPass_ == pass) != r->visible_) changed.emplace_back(r);
    }
    for (auto& ref : changed) {
        Renderer* r = ref.get();
        // An earlier callback in this loop may have destroyed it.
        if (!r) continue;
        bool now = r->seenInPass_ == pass;
        // Set before the callbacks, so isVisible() already gives the new answer inside them.
        r->visible_ = now;
        // Every component of the object is told, not just the renderer. The list is copied as weak
        // references because a callback may add or remove components, and activity is checked at
        // the moment of each call.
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

void SceneRenderer::gatherPieces(int W, int H, int scale, std::vector<Piece>& pieces) {
    pieces.clear();
    const IntRect screen{0, 0, W, H};
    auto clear = [&](Color c, uint64_t id) {
        Piece p;
        p.kind = Piece::Kind::Clear;
        p.clearColor = c;
        p.id = id;
        Rgba8 q = c.toRgba8();
        // The key is built from the 8-bit colour, so a change too small to alter the stored pixels
        // causes no redraw. Opaque red packs to 0xFF0000FF.
        p.key = DrawKey().add(uint64_t(q.r) | uint64_t(q.g) << 8 | uint64_t(q.b) << 16 | uint64_t(q.a) << 24).value();
        // A clear reaches the whole image by definition, so its reach is known before it is ever
        // drawn.
        p.keyed = p.measured = true;
        p.reach = screen;
        p.predicted = {0, 0, float(W), float(H)};
        pieces.push_back(p);
    };
    auto cams = Camera::all(engine_);
    // Black shows only where no camera clears first.
    if (cams.empty() || !cams.front()->clearColor) clear(Color::black(), clearId(0));
    std::vector<Item> items;
    for (size_t ci = 0; ci < cams.size(); ++ci) {
        Camera* cam = cams[ci];
        if (cam->clearColor) clear(cam->backgroundColor, clearId(ci + 1));
        CameraView view(*cam, float(W), float(H));
        gather(engine_.world(), view, items);
        for (const Item& it : items) {
            Piece p;
            p.kind = Piece::Kind::Renderer;
            p.renderer = it.r;
            p.m = view.place(*it.r, p.ppu);
            RectF b = it.r->localBounds();
            // onScreen refuses empty bounds, but a renderer with zero width is let through here:
            // it still becomes a piece, and drawing it measures what it touches.
            if (!onScreen(p.m, b, float(W), float(H)) && b.w > 0) continue;
            p.id = rendererId(it.r, ci);
            DrawKey k;
            p.keyed = it.r->drawKey(k);
            // The transform covers movement of both object and camera, and the text renderer's
            // address is added because draw() receives it.
            k.add(p.m).add(p.ppu).add(text_.get());
            // A renderer that cannot describe itself gets a number not used before, so it can
            // never match last frame's.
            p.key = p.keyed ? k.value() : ++unkeyed_;
            p.predicted = p.m.mapRect(b);
            pieces.push_back(p);
        }
    }
    const auto& labels = engine_.gui().labels();
    for (size_t i = 0; i < labels.size(); ++i) {
        const Gui::Label& l = labels[i];
        Piece p;
        p.kind = Piece::Kind::Label;
        p.label = i;
        p.m = Affine::scaling(float(scale), float(scale));  // labels are in screen pixels
        // Labels are identified by position in the list, so inserting one at the front changes the
        // key of those after it wherever their contents differ.
        p.id = labelId(i);
        DrawKey k;
        k.add(l.rect.x).add(l.rect.y).add(l.rect.w).add(l.rect.h).add(std::string_view(l.text));
        k.add(l.style.fontSize).add(l.style.color).add(l.style.background).add(l.style.centered).add(l.style.wordWrap);
        p.key = k.value();
        p.keyed = true;
        p.predicted = p.m.mapRect(l.rect);
        pieces.push_back(p);
    }
}

void SceneRenderer::compare(const std::vector<Piece>& before, std::vector<Piece>& now, size_t count, bool mark,
                            std::vector<IntRect>& dirty, std::unordered_map<uint64_t, size_t>& index) {
    // `before` is matched against the first `count` pieces of `now`. With `mark` the results are
    // also written into `now`; without it only `dirty` is filled.
    index.clear();
    for (size_t j = 0; j < before.size(); ++j) index.emplace(before[j].id, j);
    constexpr size_t kNone = size_t(-1);
    std::vector<size_t> match(count, kNone);
    for (size_t i = 0; i < count; ++i)
        if (auto it = index.find(now[i].id); it != index.end()) match[i] = it->second;
    // The longest run of pieces still in their old order (longest increasing subsequence of
    // their old places): the others moved in the order, so where they are is redrawn.
    std::vector<size_t> tails, tailAt, prev(count, kNone);
    // tails[k] is the smallest old place that ends a run of k + 1 pieces, and tailAt[k] is the
    // piece holding it. Old places 0, 3, 1, 2 leave tails 0, 1, 2, so the piece that was at 3 is
    // the one that moved.
    for (size_t i = 0; i < count; ++i) {
        if (match[i] == kNone) continue;
        auto pos = std::lower_bound(tails.begin(), tails.end(), match[i]);
        size_t k = size_t(pos - tails.begin());
        if (pos == tails.end()) {
            tails.push_back(match[i]);
            tailAt.push_back(i);
        } else {
            *pos = match[i];
            tailAt[k] = i;
        }
        prev[i] = k > 0 ? tailAt[k - 1] : kNone;
    }
    std::vector<char> inOrder(count, 0), used(before.size(), 0);
    // Follows the links back from the end of the longest run.
    for (size_t i = tailAt.empty() ? kNone : tailAt.back(); i != kNone; i = prev[i]) inOrder[i] = 1;
    for (size_t i = 0; i < count; ++i) {
        Piece& p = now[i];
        size_t j = match[i];
        const Piece* old = j == kNone ? nullptr : &before[j];
        if (old) used[j] = 1;
        bool sameKey = old && p.keyed && old->keyed && p.key == old->key && old->measured;
        bool same = sameKey && inOrder[i];
        if (mark) {
            p.clean = same;
            if (sameKey) {
                // An equal key means equal pixels, so the old reach still holds even for a piece
                // that only changed its place in the order. The streak is capped so it cannot
                // overflow.
                p.reach = old->reach;
                p.measured = true;
                p.still = std::min(old->still + 1, 1 << 20);
            } else if (p.kind != Piece::Kind::Clear) {
                p.measured = false;
                p.still = 0;
            }
        }
        if (same) continue;
        // Both places are needed: the old one to uncover what was behind the piece, the new one to
        // show it. Before it is drawn, the new one is only an estimate from its bounds.
        if (old && old->measured) dirty.push_back(old->reach);
        dirty.push_back(p.measured ? p.reach : outward(p.predicted));
    }
    // Pieces that are gone leave their old pixels to be repainted.
    for (size_t j = 0; j < before.size(); ++j)
        if (!used[j] && before[j].measured) dirty.push_back(before[j].reach);
}

void SceneRenderer::drawLabel(Canvas& c, size_t index) {
    const Gui::Label& l = engine_.gui().labels()[index];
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
    // The clip keeps long text inside the label, and save and restore keep that clip from the next
    // piece.
    c.clipRect(l.rect);
    // For a rectangle at x 100 and 200 wide, centred text is anchored at 200 and left-aligned text
    // at 106.
    Point at{l.style.centered ? l.rect.x + l.rect.w / 2 : l.rect.x + 6, l.rect.y + l.rect.h / 2};
    c.drawText(l.text, at, st);
    c.restore();
}

void SceneRenderer::drawPiece(Canvas& c, Piece& p, bool measure) {
    c.recordFootprint(measure);
    switch (p.kind) {
    case Piece::Kind::Clear: c.clear(p.clearColor); break;
    case Piece::Kind::Renderer: {
        c.save();
        c.setTransform(p.m);
        DrawContext ctx{c, text_.get(), p.ppu};
        p.renderer->draw(ctx);
        c.restore();
        break;
    }
    case Piece::Kind::Label:
        c.setTransform(p.m);
        drawLabel(c, p.label);
        c.resetTransform();
        break;
    }
    if (measure) {
        // The measured reach replaces any estimate and is what the next frame's comparison relies
        // on.
        p.reach = c.footprint();
        p.measured = true;
        c.recordFootprint(false);
    }
    ++lastCalls_;
}

void SceneRenderer::redraw(Image& img, const Image* under, size_t first, size_t last,
                           const std::vector<IntRect>& regions, bool measureAll) {
    // `under`, when given, must be the same size as `img`, and the regions must lie inside both,
    // since rows are copied without checks. It stands in for the pieces before `first`.
    if (canvas_) canvas_->restart(img);
    else canvas_ = std::make_unique<Canvas>(img);
    Canvas& c = *canvas_;
    c.setTextRenderer(text_.get());
    std::vector<char> drawn(last - first, 0);
    for (const IntRect& r : regions) {
        c.setRegion(r);
        if (under)
            for (int y = r.y; y < r.bottom(); ++y)
                std::memcpy(img.row(y) + size_t(r.x) * 4, under->row(y) + size_t(r.x) * 4, size_t(r.w) * 4);
        for (size_t i = first; i < last; ++i) {
            Piece& p = pieces_[i];
            // A changed piece is drawn in every region, because its reach may be stale or unknown;
            // an unchanged one is skipped where its known reach misses the region.
            bool measure = measureAll || !p.clean || !p.measured;
            if (!measure && p.reach.intersect(r).empty()) continue;
            drawPiece(c, p, measure);
            drawn[i - first] = 1;
        }
    }
    // Counts a renderer once however many regions it was drawn in, unlike lastCalls_.
    for (size_t i = first; i < last; ++i)
        if (drawn[i - first] && pieces_[i].kind == Piece::Kind::Renderer) ++lastRedrawn_;
}

void SceneRenderer::drawFrame() {
    const int W = engine_.input().screenWidth(), H = engine_.input().screenHeight();
    const IntRect screen{0, 0, W, H};
    lastRedrawn_ = lastCalls_ = 0;
    changed_ = {};
    if (frame_.width() != W || frame_.height() != H) {
        frame_.resize(W, H);
        frameValid_ = baseValid_ = false;
    }
    if (!baseValid_) basePieces_.clear();
    gatherPieces(W, H, 1, pieces_);
    const size_t n = pieces_.size();
    lastDrawn_ = int(std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.kind == Piece::Kind::Renderer; }));
    dirty_.clear();
    // Must come before any drawing: it carries over the reaches and clean marks that redraw uses
    // to skip pieces.
    compare(previous_, pieces_, n, true, dirty_, matchScratch_);

    if (!retained_ || !frameValid_ || frame_.empty()) {
        // Measures every piece, so the next frame has a reach for each to compare with.
        redraw(frame_, nullptr, 0, n, {screen}, true);
        frameValid_ = retained_ && !frame_.empty();
        changed_ = screen;
        previous_.swap(pieces_);
        return;
    }

    // The kept background: the still pieces at the bottom of the order.
    size_t p = 0;
    // Stops at the first piece that does not qualify, since the background must be an unbroken run
    // from the bottom. A piece new in frame 1 has a streak of 0 there and reaches 8 in frame 9.
    while (p < n && pieces_[p].clean && pieces_[p].keyed && pieces_[p].still >= kStillFrames &&
           pieces_[p].kind != Piece::Kind::Label)
        ++p;
    if (p > 0) {
        if (!baseValid_ || base_.width() != W || base_.height() != H) {
            base_.resize(W, H);
            redraw(base_, nullptr, 0, p, {screen}, false);
            baseValid_ = true;
        } else {
            baseDirty_.clear();
            // Compared with what base_ shows, which may be older than last frame or hold a
            // different number of pieces. Marks are left alone because they describe the
            // comparison with last frame. If the run shrinks from 20 pieces to 12, the reaches of
            // the other 8 are redrawn without them.
            compare(basePieces_, pieces_, p, false, baseDirty_, matchScratch_);
            merge(baseDirty_, screen);
            if (!baseDirty_.empty()) redraw(base_, nullptr, 0, p, baseDirty_, false);
        }
        basePieces_.assign(pieces_.begin(), pieces_.begin() + std::ptrdiff_t(p));
    }

    merge(dirty_, screen);
    if (!dirty_.empty()) {
        int64_t total = 0;
        for (const IntRect& r : dirty_) total += area(r);
        // From 60 percent of the screen upward one full pass replaces the regions: on 800 by 600
        // that is 288000 pixels. The regions do not overlap, so the sum counts no pixel twice.
        if (total * 10 >= area(screen) * 6) dirty_.assign(1, screen);
        const Image* under = p > 0 ? &base_ : nullptr;
        redraw(frame_, under, p, n, dirty_, false);
        // A piece that reached past where it was expected: redraw there too.
        std::vector<IntRect> more;
        for (size_t i = p; i < n; ++i) {
            const Piece& q = pieces_[i];
            // Clean pieces kept their known reach, so only those just measured can have gone
            // beyond the estimate.
            if (q.clean || q.reach.intersect(screen).empty()) continue;
            IntRect reach = q.reach.intersect(screen);
            // Looks for one region holding the whole reach; a reach covered only by several
            // together is simply drawn again.
            if (std::none_of(dirty_.begin(), dirty_.end(), [&](const IntRect& r) { return inside(reach, r); }))
                more.push_back(reach);
        }
        if (!more.empty()) {
            merge(more, screen);
            redraw(frame_, under, p, n, more, false);
            dirty_.insert(dirty_.end(), more.begin(), more.end());
        }
        for (const IntRect& r : dirty_) changed_ = unite(changed_, r);
    }
    // Swapping keeps both lists' storage for the next frame.
    previous_.swap(pieces_);
}

const Image& SceneRenderer::renderFrame() {
    drawFrame();
    return frame_;
}

void SceneRenderer::render(Image& target) {
    drawFrame();
    // With equal sizes the pixels are copied into the target's own storage; otherwise the whole
    // image is assigned.
    if (target.width() != frame_.width() || target.height() != frame_.height()) {
        target = frame_;
        return;
    }
    if (!frame_.empty()) std::memcpy(target.data(), frame_.data(), size_t(frame_.stride()) * size_t(frame_.height()));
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
    if (scale == 1) {
        // At scale 1 this is an ordinary frame, so it updates the kept picture and changedRect()
        // too.
        render(img);
    } else {
        // Drawn whole at its own size; the kept picture stays as it is.
        const int W = engine_.input().screenWidth() * scale, H = engine_.input().screenHeight() * scale;
        img.resize(W, H);
        // A local list and canvas are used, so previous_ and the reaches it holds still describe
        // the kept frame.
        std::vector<Piece> pieces;
        gatherPieces(W, H, scale, pieces);
        Canvas c(img);
        c.setTextRenderer(text_.get());
        for (Piece& p : pieces) drawPiece(c, p, false);
    }
    return img.savePng(file, error);
}

}  // namespace engine
