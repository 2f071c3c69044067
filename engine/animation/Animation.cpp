/*
 * Plays keyframed clips by name on an object and its children. The playing clip is an index into
 * the state list plus a time: play() sets both and writes the first pose, then lateUpdate() moves
 * the time on and writes each later pose through apply(). Stopping, or reaching the end, only
 * clears the index, so the targets keep the last values written.
 */
#include "engine/animation/Animation.h"

#include "engine/render/ColorTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::addClip(std::shared_ptr<const AnimationClip> clip, float speed) {
    if (!clip) return;
    int i = index(clip->name);
    // A clip with a known name is replaced in its own slot, so playing_ still points at the right
    // state; if that clip is playing, it goes on from the same time_ with the new curves.
    if (i >= 0) states_[size_t(i)] = {std::move(clip), speed};
    else states_.push_back({std::move(clip), speed});
}

int Animation::index(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].clip->name == name) return int(i);
    return -1;
}

bool Animation::hasClip(std::string_view name) const { return index(name) >= 0; }

bool Animation::play(std::string_view name) {
    int i = index(name);
    // An unknown name leaves whatever is playing untouched.
    if (i < 0) {
        log().warning("The animation state " + std::string(name) + " could not be played because it couldn't be found!");
        return false;
    }
    playing_ = i;
    time_ = 0;
    // The first pose is written at once, so the object doesn't keep its old one until the next
    // lateUpdate().
    apply(*states_[size_t(i)].clip, 0);
    return true;
}

bool Animation::play(std::string_view name, float speed) {
    // The speed stays in the state, so a later play(name) without a speed uses it too.
    setSpeed(name, speed);
    return play(name);
}

void Animation::setSpeed(std::string_view name, float speed) {
    if (int i = index(name); i >= 0) states_[size_t(i)].speed = speed;
}

float Animation::speed(std::string_view name) const {
    int i = index(name);
    return i >= 0 ? states_[size_t(i)].speed : 0.0f;
}

bool Animation::isPlaying(std::string_view name) const {
    return playing_ >= 0 && states_[size_t(playing_)].clip->name == name;
}

void Animation::stop() { playing_ = -1; }

void Animation::onEnable() {
    // Runs at every enable, so switching the component off and on starts the clip over.
    if (!playAutomatically.empty()) play(playAutomatically);
}

void Animation::lateUpdate() {
    if (playing_ < 0) return;
    const State& s = states_[size_t(playing_)];
    // The qualifier is needed: this class has its own time(), which hides the component's clock.
    time_ += Component::time().deltaTime() * s.speed;
    const AnimationClip& clip = *s.clip;
    // The length check keeps a looping clip of length 0 out of the wrap, where subtracting 0 would
    // never end. With length 1, a time of 2.3 wraps to 0.3.
    if (clip.loop && clip.length > 0) {
        while (time_ > clip.length) time_ -= clip.length;
        apply(clip, time_);
    } else if (time_ >= clip.length) {
        // A frame usually oversteps the end, so the pose is taken at exactly the clip's length.
        apply(clip, clip.length);
        playing_ = -1;
    } else {
        apply(clip, time_);
    }
}

void Animation::apply(const AnimationClip& clip, float t) {
    for (const auto& c : clip.curves) {
        GameObject* target = c.path.empty() ? &gameObject() : gameObject().findChild(c.path);
        if (!target) continue;
        float v = c.evaluate(t);
        int p = int(c.property);
        // These comparisons and subtractions rely on the order of AnimProperty: RotationY is 4 and
        // RotationX 3, so k is 1 and y is set. A property inserted out of its group would drive
        // the wrong value.
        if (p <= int(AnimProperty::PositionZ)) {
            // The whole vector is read and written back with one axis changed, so curves on the
            // other axes keep their effect.
            Vec3 pos = target->localPosition();
            (p == 0 ? pos.x : p == 1 ? pos.y : pos.z) = v;
            target->setLocalPosition(pos);
        } else if (p <= int(AnimProperty::RotationZ)) {
            Vec3 e = target->localEulerAngles();
            int k = p - int(AnimProperty::RotationX);
            (k == 0 ? e.x : k == 1 ? e.y : e.z) = v;
            target->setLocalEulerAngles(e);
        } else if (p <= int(AnimProperty::ScaleZ)) {
            Vec3 s = target->localScale();
            int k = p - int(AnimProperty::ScaleX);
            (k == 0 ? s.x : k == 1 ? s.y : s.z) = v;
            target->setLocalScale(s);
        } else {
            for (auto& comp : target->components()) {
                auto* ct = dynamic_cast<ColorTarget*>(comp.get());
                if (!ct) continue;
                Color col = ct->animatedColor();
                int k = p - int(AnimProperty::ColorR);
                (k == 0 ? col.r : k == 1 ? col.g : k == 2 ? col.b : col.a) = v;
                ct->setAnimatedColor(col);
            }
        }
    }
}

}  // namespace engine
