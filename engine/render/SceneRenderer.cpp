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
        const auto& at = r.placement();
        Affine m = Affine::fromPoints(toImage(at.origin), toImage(at.xEnd), toImage(at.yEnd));
        ppu = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        return m;
    }
    float depth(const Renderer& r) const { return Vec3::dot(r.placement().position - eye, forward); }
};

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
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) return {};
    int x0 = px(std::floor(r.x)) - 2, y0 = px(std::floor(r.y)) - 2;
    int x1 = px(std::ceil(r.right())) + 2, y1 = px(std::ceil(r.bottom())) + 2;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

IntRect unite(const IntRect& a, const IntRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}

int64_t area(const IntRect& r) { return r.empty() ? 0 : int64_t(r.w) * r.h; }

// Where a frame draws again: the screen in square tiles, marked where anything changed, given
// back as few rectangles that do not overlap (runs along the tile rows, joined downwards while
// they line up). Tiles keep the region close to what changed, and one drawing call of a piece
// serves all the rectangles (Canvas::setRegion with parts).
class Tiles {
public:
    static constexpr int kSize = 32;

    void reset(int w, int h) {
        w_ = w;
        h_ = h;
        across_ = (w + kSize - 1) / kSize;
        down_ = (h + kSize - 1) / kSize;
        marks_.assign(size_t(across_) * size_t(down_), 0);
        count_ = 0;
    }
    // Marks the tiles `r` touches; `onlyNew` collects those not marked before.
    void add(const IntRect& r, Tiles* onlyNew = nullptr) {
        IntRect c = r.intersect({0, 0, w_, h_});
        if (c.empty()) return;
        for (int ty = c.y / kSize; ty <= (c.bottom() - 1) / kSize; ++ty)
            for (int tx = c.x / kSize; tx <= (c.right() - 1) / kSize; ++tx) {
                uint8_t& m = marks_[size_t(ty) * size_t(across_) + size_t(tx)];
                if (m) continue;
                m = 1;
                ++count_;
                if (onlyNew) onlyNew->mark(tx, ty);
            }
    }
    bool empty() const { return count_ == 0; }
    // The share of the screen marked (0..1).
    double share() const { return marks_.empty() ? 0 : double(count_) / double(marks_.size()); }
    std::vector<IntRect> rects() const {
        std::vector<IntRect> out;
        for (int ty = 0; ty < down_; ++ty)
            for (int tx = 0; tx < across_;) {
                if (!marks_[size_t(ty) * size_t(across_) + size_t(tx)]) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < across_ && marks_[size_t(ty) * size_t(across_) + size_t(end)]) ++end;
                IntRect run = IntRect{tx * kSize, ty * kSize, (end - tx) * kSize, kSize}.intersect({0, 0, w_, h_});
                auto above = std::find_if(out.begin(), out.end(),
                                          [&](const IntRect& m) { return m.x == run.x && m.w == run.w && m.bottom() == run.y; });
                if (above != out.end()) above->h += run.h;
                else out.push_back(run);
                tx = end;
            }
        return out;
    }

private:
    void mark(int tx, int ty) {
        uint8_t& m = marks_[size_t(ty) * size_t(across_) + size_t(tx)];
        if (!m) ++count_;
        m = 1;
    }
    int w_ = 0, h_ = 0, across_ = 0, down_ = 0;
    std::vector<uint8_t> marks_;
    int64_t count_ = 0;
};

constexpr uint64_t clearId(size_t camera) { return (uint64_t(camera) << 1) | 1; }
constexpr uint64_t labelId(size_t i) { return ((uint64_t(1) << 24) + uint64_t(i)) << 1 | 1; }
uint64_t rendererId(const Renderer* r, size_t camera) {
    return uint64_t(reinterpret_cast<uintptr_t>(r)) * 64 + (camera % 64);
}

}  // namespace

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

void SceneRenderer::setRetained(bool on) {
    retained_ = on;
    frameValid_ = baseValid_ = false;
}

void SceneRenderer::updateVisibility() {
    World& world = engine_.world();
    float w = float(engine_.input().screenWidth()), h = float(engine_.input().screenHeight());
    uint64_t pass = world.nextStamp();  // unique in this world, so no mark is mistaken for this pass's
    for (Camera* cam : Camera::all(engine_)) {
        CameraView view(*cam, w, h);
        eachDrawn(world, view, [&](Renderer* r, bool drawn) {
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

void SceneRenderer::gatherPieces(int W, int H, int scale, std::vector<Piece>& pieces) {
    pieces.clear();
    const IntRect screen{0, 0, W, H};
    auto clear = [&](Color c, uint64_t id) {
        Piece p;
        p.kind = Piece::Kind::Clear;
        p.clearColor = c;
        p.id = id;
        Rgba8 q = c.toRgba8();
        p.key = DrawKey().add(uint64_t(q.r) | uint64_t(q.g) << 8 | uint64_t(q.b) << 16 | uint64_t(q.a) << 24).value();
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
            if (!onScreen(p.m, b, float(W), float(H)) && b.w > 0) continue;
            p.id = rendererId(it.r, ci);
            DrawKey k;
            p.keyed = it.r->drawKey(k);
            k.add(p.m).add(p.ppu).add(text_.get());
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
    index.clear();
    for (size_t j = 0; j < before.size(); ++j) index.emplace(before[j].id, j);
    constexpr size_t kNone = size_t(-1);
    std::vector<size_t> match(count, kNone);
    for (size_t i = 0; i < count; ++i)
        if (auto it = index.find(now[i].id); it != index.end()) match[i] = it->second;
    // The longest run of pieces still in their old order (longest increasing subsequence of
    // their old places): the others moved in the order, so where they are is redrawn.
    std::vector<size_t> tails, tailAt, prev(count, kNone);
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
                p.reach = old->reach;
                p.measured = true;
                p.still = std::min(old->still + 1, 1 << 20);
                p.image = old->image;
                p.unused = old->unused + 1;
                p.redraws = old->redraws;
                if (p.image && p.unused > kImageUnusedFrames) p.image.reset();  // the cat went elsewhere
            } else if (p.kind != Piece::Kind::Clear) {
                p.measured = false;
                p.still = 0;
            }
        }
        if (same) continue;
        if (old && old->measured) dirty.push_back(old->reach);
        dirty.push_back(p.measured ? p.reach : outward(p.predicted));
    }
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
    c.clipRect(l.rect);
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
        p.reach = c.footprint();
        p.measured = true;
        c.recordFootprint(false);
    }
    ++lastCalls_;
}

void SceneRenderer::redraw(Image& img, const Image* under, size_t first, size_t last,
                           const std::vector<IntRect>& parts, bool measureAll) {
    if (parts.empty()) return;
    Canvas c(img);
    c.setTextRenderer(text_.get());
    if (under)
        for (const IntRect& r : parts)
            for (int y = r.y; y < r.bottom(); ++y)
                std::memcpy(img.row(y) + size_t(r.x) * 4, under->row(y) + size_t(r.x) * 4, size_t(r.w) * 4);
    std::vector<IntRect> mine, missed;
    for (size_t i = first; i < last; ++i) {
        Piece& p = pieces_[i];
        const bool measure = measureAll || !p.clean || !p.measured;
        if (measure) {
            // Not known yet where it reaches: drawn wherever the frame is drawn again.
            c.setRegion(std::span<const IntRect>(parts));
            drawPiece(c, p, true);
            if (p.kind == Piece::Kind::Renderer) ++lastRedrawn_;
            continue;
        }
        mine.clear();
        for (const IntRect& r : parts)
            if (IntRect q = r.intersect(p.reach); !q.empty()) mine.push_back(q);
        if (mine.empty()) continue;
        if (p.image && under) {
            // Kept as an image: laid over, and drawn only where the image misses.
            missed.clear();
            for (const IntRect& q : mine) {
                layOver(img, *p.image, q);
                for (const IntRect& m : p.image->missed)
                    if (IntRect x = m.intersect(q); !x.empty()) missed.push_back(x);
            }
            if (!missed.empty()) {
                c.setRegion(std::span<const IntRect>(missed));
                drawPiece(c, p, false);
            }
            p.unused = 0;
            continue;
        }
        c.setRegion(std::span<const IntRect>(mine));
        drawPiece(c, p, false);
        if (p.kind == Piece::Kind::Renderer) ++lastRedrawn_;
        if (under) p.drawnAgain = true;
    }
}

void SceneRenderer::keepImages(size_t first, size_t last) {
    // Only over an opaque frame is a piece's effect one line per channel (see PieceImage).
    if (pieces_.empty() || pieces_.front().clearColor.toRgba8().a != 255) return;
    bool made = false;
    for (size_t i = first; i < last; ++i) {
        Piece& p = pieces_[i];
        if (p.redraws >= 0) p.redraws = p.drawnAgain ? p.redraws + 1 : 0;
        p.drawnAgain = false;
        if (p.image || p.redraws < kRedrawsBeforeImage || !p.keyed || p.kind == Piece::Kind::Clear) continue;
        const IntRect r = p.reach.intersect({0, 0, frame_.width(), frame_.height()});
        if (r.empty()) continue;
        // Drawn where it stands, on a frame-sized image, so its pixels come out as when drawn
        // into the frame, once over black and once over white.
        if (scratch_.width() != frame_.width() || scratch_.height() != frame_.height()) scratch_.resize(frame_.width(), frame_.height());
        auto image = std::make_shared<PieceImage>();
        image->at = r;
        image->over = Image(r.w, r.h);
        image->through = Image(r.w, r.h);
        auto drawOver = [&](uint8_t grey) {
            const uint32_t v = grey * 0x010101u | 0xFF000000u;
            for (int y = r.y; y < r.bottom(); ++y) {
                uint8_t* d = scratch_.row(y) + size_t(r.x) * 4;
                for (int x = 0; x < r.w; ++x) std::memcpy(d + x * 4, &v, 4);
            }
            Canvas c(scratch_);
            c.setTextRenderer(text_.get());
            c.setRegion(r);
            drawPiece(c, p, false);
        };
        auto cutOut = [&](Image& out) {
            for (int y = 0; y < r.h; ++y) std::memcpy(out.row(y), scratch_.row(r.y + y) + size_t(r.x) * 4, size_t(r.w) * 4);
        };
        drawOver(0);
        cutOut(image->over);
        drawOver(255);
        cutOut(image->through);
        // Over white minus over black: how much of the pixel below comes through.
        for (int y = 0; y < r.h; ++y) {
            const uint8_t* o = image->over.row(y);
            uint8_t* t = image->through.row(y);
            for (int k = 0; k < r.w * 4; ++k) t[k] = uint8_t(t[k] > o[k] ? t[k] - o[k] : 0);
        }
        // The check: over greys the image must make exactly what drawing makes; tiles where
        // it does not are drawn instead.
        constexpr int T = PieceImage::kTile;
        const int across = (r.w + T - 1) / T, down = (r.h + T - 1) / T;
        std::vector<uint8_t> miss(size_t(across) * size_t(down), 0);
        PieceImage line{{0, 0, r.w, r.h}, image->over, image->through, {}, std::vector<uint8_t>(miss.size(), 0), across};
        Image probe(r.w, r.h);
        for (uint8_t grey : {uint8_t(64), uint8_t(128), uint8_t(192)}) {
            drawOver(grey);
            probe.fill({grey, grey, grey, 255});
            layOver(probe, line, {0, 0, r.w, r.h});
            for (int y = 0; y < r.h; ++y) {
                const uint8_t* a = probe.row(y);
                const uint8_t* b = scratch_.row(r.y + y) + size_t(r.x) * 4;
                for (int x = 0; x < r.w; ++x)
                    if (std::memcmp(a + x * 4, b + x * 4, 4) != 0) miss[size_t(y / T) * size_t(across) + size_t(x / T)] = 1;
            }
        }
        made = true;
        // Runs of missed tiles along each tile row, joined downwards while they line up.
        std::vector<IntRect> missed;
        for (int ty = 0; ty < down; ++ty)
            for (int tx = 0; tx < across;) {
                if (!miss[size_t(ty) * size_t(across) + size_t(tx)]) {
                    ++tx;
                    continue;
                }
                int end = tx;
                while (end < across && miss[size_t(ty) * size_t(across) + size_t(end)]) ++end;
                IntRect run = IntRect{r.x + tx * T, r.y + ty * T, (end - tx) * T, T}.intersect(r);
                auto above = std::find_if(missed.begin(), missed.end(), [&](const IntRect& m) {
                    return m.x == run.x && m.w == run.w && m.bottom() == run.y;
                });
                if (above != missed.end()) above->h += run.h;
                else missed.push_back(run);
                tx = end;
            }
        int64_t missedArea = 0;
        for (const IntRect& m : missed) missedArea += area(m);
        if (missedArea * 2 > area(r)) {
            p.redraws = -1;  // mostly see-through layers over each other: drawn as it is from now on
            continue;
        }
        image->missed = std::move(missed);
        image->miss = std::move(miss);
        image->tilesAcross = across;
        p.reach = r;
        p.image = std::move(image);
        p.unused = 0;
    }
    if (made) scratch_ = Image();  // made rarely: not kept between times
}

void SceneRenderer::layOver(Image& img, const PieceImage& piece, const IntRect& region) {
    const IntRect r = piece.at.intersect(region);
    constexpr int T = PieceImage::kTile;
    for (int y = r.y; y < r.bottom(); ++y) {
        const int ly = y - piece.at.y;
        const uint8_t* missRow = piece.miss.data() + size_t(ly / T) * size_t(piece.tilesAcross);
        for (int x = r.x; x < r.right();) {
            const int lx = x - piece.at.x;
            const int tileEnd = std::min(r.right(), piece.at.x + (lx / T + 1) * T);
            if (missRow[lx / T]) {  // drawn instead
                x = tileEnd;
                continue;
            }
            uint8_t* d = img.row(y) + size_t(x) * 4;
            const uint8_t* o = piece.over.row(ly) + size_t(lx) * 4;
            const uint8_t* t = piece.through.row(ly) + size_t(lx) * 4;
            for (int i = 0, n = tileEnd - x; i < n; ++i, d += 4, o += 4, t += 4) {
                uint32_t through, over;
                std::memcpy(&through, t, 4);
                std::memcpy(&over, o, 4);
                through &= 0x00FFFFFFu;
                if (through == 0) {  // covered: the piece's own colour (opaque, over black)
                    std::memcpy(d, &over, 4);
                    continue;
                }
                if (through == 0x00FFFFFFu && (over & 0x00FFFFFFu) == 0) continue;  // not reached
                // The canvas's own blend over an opaque pixel: source + dst * (255 - alpha) / 255, rounded.
                for (int k = 0; k < 3; ++k) {
                    uint32_t v = uint32_t(d[k]) * t[k] + 128;
                    d[k] = uint8_t(o[k] + ((v + (v >> 8)) >> 8));
                }
            }
            x = tileEnd;
        }
    }
}

int SceneRenderer::keptImages() const {
    return int(std::count_if(previous_.begin(), previous_.end(), [](const Piece& p) { return bool(p.image); }));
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
    compare(previous_, pieces_, n, true, dirty_, matchScratch_);

    if (!retained_ || !frameValid_ || frame_.empty()) {
        redraw(frame_, nullptr, 0, n, {screen}, true);
        frameValid_ = retained_ && !frame_.empty();
        changed_ = screen;
        previous_.swap(pieces_);
        return;
    }

    // The kept background: the still pieces at the bottom of the order.
    size_t p = 0;
    while (p < n && pieces_[p].clean && pieces_[p].keyed && pieces_[p].still >= kStillFrames &&
           pieces_[p].kind != Piece::Kind::Label)
        ++p;
    const std::vector<IntRect> whole{screen};
    if (p > 0) {
        if (!baseValid_ || base_.width() != W || base_.height() != H) {
            base_.resize(W, H);
            redraw(base_, nullptr, 0, p, whole, false);
            baseValid_ = true;
        } else {
            baseDirty_.clear();
            compare(basePieces_, pieces_, p, false, baseDirty_, matchScratch_);
            Tiles tiles;
            tiles.reset(W, H);
            for (const IntRect& r : baseDirty_) tiles.add(r);
            if (!tiles.empty()) redraw(base_, nullptr, 0, p, tiles.share() > 0.6 ? whole : tiles.rects(), false);
        }
        basePieces_.assign(pieces_.begin(), pieces_.begin() + std::ptrdiff_t(p));
    }

    Tiles tiles;
    tiles.reset(W, H);
    for (const IntRect& r : dirty_) tiles.add(r);
    if (!tiles.empty()) {
        const Image* under = p > 0 ? &base_ : nullptr;
        if (tiles.share() > 0.6) tiles.add(screen);
        std::vector<IntRect> parts = tiles.rects();
        redraw(frame_, under, p, n, parts, false);
        for (const IntRect& r : parts) changed_ = unite(changed_, r);
        // A piece that reached past where it was expected: drawn again there too.
        Tiles more;
        more.reset(W, H);
        for (size_t i = p; i < n; ++i)
            if (!pieces_[i].clean) tiles.add(pieces_[i].reach, &more);
        if (!more.empty()) {
            parts = more.rects();
            redraw(frame_, under, p, n, parts, false);
            for (const IntRect& r : parts) changed_ = unite(changed_, r);
        }
        if (p > 0) keepImages(p, n);
    }
    previous_.swap(pieces_);
}

const Image& SceneRenderer::renderFrame() {
    drawFrame();
    return frame_;
}

void SceneRenderer::render(Image& target) {
    drawFrame();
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
        render(img);
    } else {
        // Drawn whole at its own size; the kept picture stays as it is.
        const int W = engine_.input().screenWidth() * scale, H = engine_.input().screenHeight() * scale;
        img.resize(W, H);
        std::vector<Piece> pieces;
        gatherPieces(W, H, scale, pieces);
        Canvas c(img);
        c.setTextRenderer(text_.get());
        for (Piece& p : pieces) drawPiece(c, p, false);
    }
    return img.savePng(file, error);
}

}  // namespace engine
