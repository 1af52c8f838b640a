#include "engine/tween/tween_runner.h"

#include <algorithm>

namespace engine {

void TweenRunner::Add(std::unique_ptr<Tween> tween) {
    tween->runner_ = this;
    tweens_.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenRunner::Detach(Tween& tween) {
    // Newest first: a tween is nearly always added to a sequence right after it is made.
    for (size_t i = tweens_.size(); i-- > 0;) {
        if (tweens_[i].get() == &tween) return std::move(tweens_[i]);  // the empty slot goes at the next pass
    }
    return nullptr;
}

int TweenRunner::Kill(const Tracked& target) {
    int killed = 0;
    for (const auto& tween : tweens_) {
        if (!tween || !tween->IsAlive() || tween->TargetKey() != &target) continue;
        tween->Kill();
        ++killed;
    }
    return killed;
}

bool TweenRunner::IsTweening(const Tracked& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& t) {
        return t && t->IsPlaying() && t->TargetKey() == &target && t->TargetAlive();
    });
}

int TweenRunner::PlayingCount() const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const std::unique_ptr<Tween>& t) { return t && t->IsPlaying(); }));
}

void TweenRunner::Advance(float scaledSeconds, float unscaledSeconds) {
    ++depth_;
    // Index, not iterator: callbacks make tweens, which first move in the next pass.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (!tween || !tween->IsAlive()) continue;
        tween->Goto(tween->time_ + (tween->unscaled_ ? unscaledSeconds : scaledSeconds));
    }
    --depth_;
    if (depth_ == 0) {
        std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || !t->IsAlive(); });
    }
}

uint64_t TweenRunner::NextSeed() {
    // splitmix64: cheap, and neighbouring states give unrelated seeds.
    uint64_t z = (seedState_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace engine
