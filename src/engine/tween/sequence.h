#pragma once
/// A time line of tweens, intervals and callbacks, played as one tween.
///
///     auto& s = engine::tween::NewSequence();
///     s.Append(engine::tween::Scale(cell, 1.2f,
///     0.1f)).AppendInterval(0.05f).Append(engine::tween::Scale(cell, 1, 0.1f)); s.AppendCallback([&] {
///     ShowReward(); });
///
/// - Nested tweens play in time-line order; their start and complete callbacks fire in that
///   order, each as the sequence reaches it, whatever the step length and whether or not their
///   targets' objects are active. A nested tween reads its start value when it begins.
/// - Only tweens that have not yet moved can be added, and only before the sequence plays;
///   the sequence then owns them. A nested endless tween plays one pass.
/// - Its time line is linear unless eased; a yoyo sequence plays its tweens backwards with no
///   callbacks on the way back.
/// - Killing the sequence kills what it holds. A nested tween that is killed, or whose target
///   ends, is skipped.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    /// Adds a tween at the current end of the time line.
    Sequence& Append(Tween& tween);
    /// Adds a tween that begins `atSeconds` into the time line (alongside what is there).
    Sequence& Insert(float atSeconds, Tween& tween);
    /// Lengthens the time line by a pause.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    Sequence& AppendCallback(F&& f) {
        return AppendCallback(Callback::From(std::forward<F>(f)));
    }
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    Sequence& InsertCallback(float atSeconds, F&& f) {
        return InsertCallback(atSeconds, Callback::From(std::forward<F>(f)));
    }

protected:
    void Apply(float e) override;
    void OnRestart() override;
    void OnKill() override;

private:
    struct Entry {
        float start = 0;
        std::unique_ptr<Tween> tween;
        Callback callback;
    };

    bool CanChange() const;
    void Place(Entry entry);

    std::vector<Entry> entries_;
    /// Time-line seconds last applied; below 0 before the first.
    float position_ = -1;
};

}  // namespace engine
