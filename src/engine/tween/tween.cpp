#include "engine/tween/tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

namespace {

// Bound on the pass ends walked through in one step, so that a long pause over an endless
// tween of tiny passes cannot stall the game; past it the tween jumps to where it should be.
constexpr int kMaxPassesPerStep = 1000;

float Sanitised(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }

}  // namespace

Tween::Tween(float seconds) : duration_(Sanitised(seconds)) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    customEase_ = nullptr;
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    customEase_ = std::move(ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = Sanitised(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Tracked& target) {
    target_ = Ref<const Tracked>(&target);
    targetKey_ = &target;
    hasTarget_ = true;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (!IsAlive()) return;
    MarkDead();
    OnKill();
}

float Tween::FullDuration() const {
    if (loops_ < 0 && duration_ > 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(std::max(1, loops_));
}

void Tween::Call(const Callback& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        log::Error("tween callback failed: {}", e.what());
    } catch (...) {
        log::Error("tween callback failed");
    }
}

void Tween::ApplyPass(int pass, float seconds) {
    // Checked before every value, not once a step: a callback of this step (its own start, a
    // sequence neighbour's) may have ended the target.
    if (!TargetAlive()) {
        Kill();
        return;
    }
    float progress = duration_ > 0 ? Clamp01(seconds / duration_) : 1.0f;
    if (loopType_ == LoopType::Yoyo && pass % 2 == 1) progress = 1 - progress;
    try {
        Apply(customEase_ ? customEase_(progress) : EaseValue(ease_, progress));
    } catch (const std::exception& e) {
        // A setter that throws once would throw every step: report it once and stop.
        log::Error("tween stopped: its value could not be set: {}", e.what());
        Kill();
    } catch (...) {
        log::Error("tween stopped: its value could not be set");
        Kill();
    }
}

void Tween::ResetClock() {
    time_ = 0;
    pass_ = 0;
    started_ = false;
    finished_ = false;
}

void Tween::Goto(double time) {
    if (!IsAlive()) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    stepped_ = true;
    time_ = time;
    if (!started_) {
        if (time < delay_) return;
        started_ = true;
        Begin();
        if (!IsAlive()) return;
        Call(onStart_);
        if (!IsAlive()) return;
    }
    const double active = std::max(0.0, time - delay_);
    const bool endless = loops_ < 0;
    const int passes = endless ? INT_MAX : loops_;
    bool done = false;
    int pass = 0;
    float seconds = 0;
    if (duration_ <= 0) {
        done = true;
        pass = endless ? 0 : passes - 1;
    } else {
        const double whole = std::floor(active / duration_);
        if (!endless && whole >= passes) {
            done = true;
            pass = passes - 1;
            seconds = duration_;
        } else {
            pass = static_cast<int>(std::min(whole, static_cast<double>(INT_MAX - 1)));
            seconds = static_cast<float>(active - static_cast<double>(pass) * duration_);
        }
    }
    // Walk through the ends of the passes crossed, so that each pass is seen to its end (a
    // sequence fires every callback of every pass).
    for (int walked = 0; pass_ < pass && walked < kMaxPassesPerStep; ++walked) {
        ApplyPass(pass_, duration_);
        if (!IsAlive()) return;
        ++pass_;
        if (loopType_ == LoopType::Restart) {
            OnRestart();
            if (!IsAlive()) return;
        }
    }
    pass_ = pass;
    ApplyPass(pass, seconds);
    if (!IsAlive()) return;
    Call(onUpdate_);
    if (!IsAlive()) return;
    const bool wasFinished = finished_;
    finished_ = done;
    if (done && !wasFinished) {
        Call(onComplete_);
        // A nested tween stays: its sequence may play it again.
        if (!nested_ && IsAlive()) MarkDead();
    }
}

}  // namespace engine
