#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_runner.h"

namespace engine {

bool Sequence::CanChange() const {
    if (!stepped_ && IsAlive()) return true;
    log::Error("a sequence cannot be changed once it has begun to play");
    return false;
}

void Sequence::Place(Entry entry) {
    // Stable in time order: what was added first at a time plays first.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                               [](float start, const Entry& e) { return start < e.start; });
    entries_.insert(at, std::move(entry));
}

Sequence& Sequence::Insert(float atSeconds, Tween& tween) {
    if (!CanChange()) return *this;
    if (&tween == this || tween.nested_ || tween.stepped_ || !tween.IsAlive()) {
        log::Error("only a new, unnested tween can be added to a sequence");
        return *this;
    }
    std::unique_ptr<Tween> owned = runner_ ? runner_->Detach(tween) : nullptr;
    if (!owned) {
        log::Error("a sequence can only hold tweens of its own runner");
        return *this;
    }
    owned->nested_ = true;
    if (owned->loops_ < 0) {
        log::Warning("an endless tween in a sequence plays one pass");
        owned->loops_ = 1;
    }
    const float start = std::isfinite(atSeconds) ? std::max(0.0f, atSeconds) : 0.0f;
    SetDuration(std::max(Duration(), start + owned->FullDuration()));
    Place({start, std::move(owned), {}});
    return *this;
}

Sequence& Sequence::Append(Tween& tween) { return Insert(Duration(), tween); }

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanChange() && std::isfinite(seconds) && seconds > 0) SetDuration(Duration() + seconds);
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    if (!CanChange()) return *this;
    const float start = std::isfinite(atSeconds) ? std::max(0.0f, atSeconds) : 0.0f;
    SetDuration(std::max(Duration(), start));
    Place({start, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(Duration(), std::move(callback));
}

void Sequence::Apply(float e) {
    const float position = e * Duration();
    if (position >= position_) {
        // Index, not iterator: a callback may kill the sequence, never reshape it.
        for (size_t i = 0; i < entries_.size() && IsAlive(); ++i) {
            Entry& entry = entries_[i];
            if (entry.tween) {
                Tween& child = *entry.tween;
                if (position < entry.start || !child.IsAlive() || child.finished_) continue;
                // At the end of the time line every tween has ended, whatever the rounding of
                // position - start.
                const float local = position - entry.start;
                child.Goto(e >= 1 || local >= child.FullDuration() ? child.FullDuration() : local);
            } else if (entry.start > position_ && entry.start <= position) {
                Call(entry.callback);
            }
        }
    } else {
        for (size_t i = entries_.size(); i-- > 0 && IsAlive();) {
            Entry& entry = entries_[i];
            if (!entry.tween || !entry.tween->IsAlive() || !entry.tween->started_) continue;
            entry.tween->Goto(std::max(0.0f, position - entry.start));
        }
    }
    position_ = position;
}

void Sequence::OnRestart() {
    // Back to the start values, latest first, so that tweens of one value end on the earliest.
    for (size_t i = entries_.size(); i-- > 0;) {
        Tween* child = entries_[i].tween.get();
        if (!child || !child->IsAlive() || !child->started_) continue;
        // A tween that finished before its target ended was never told: it must not set a value
        // on the ended target now.
        if (!child->TargetAlive()) {
            child->Kill();
            continue;
        }
        child->ApplyPass(0, 0);
        child->ResetClock();
    }
    position_ = -1;
}

void Sequence::OnKill() {
    for (Entry& entry : entries_) {
        if (entry.tween) entry.tween->Kill();
    }
}

}  // namespace engine
