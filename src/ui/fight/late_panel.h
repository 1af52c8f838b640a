#pragma once
/// A fight panel that is built the first time something asks for it, not with the fight's
/// interface: the reward panels show only at a reward, and building them (their layouts and
/// pictures) at the fight's start made the change into a run its slowest frame.
///
/// It reads like a `Ref`: `TryGet()`, a test and `->` build the panel when it is not built yet;
/// `IfBuilt()` only looks, for code that asks whether the panel shows. Assigning a panel (a test
/// putting its own in place) drops the pending build.
///
///     panel.Defer([&ui] { ... build it, then panel = built; });
///     if (WndLotteryNine* game = ui.LotteryPanelNine.TryGet()) game->OnOpen();
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace game {

template <class T>
class LatePanel {
public:
    /// What builds the panel and assigns it; run once, on the first ask.
    void Defer(std::function<void()> build) { build_ = std::move(build); }

    LatePanel& operator=(T* panel) {
        build_ = nullptr;
        panel_ = engine::Ref<T>(panel);
        return *this;
    }

    /// The panel, built first when it is not yet; null when it has none (its layout failed).
    T* TryGet() {
        Build();
        return panel_.TryGet();
    }
    explicit operator bool() { return TryGet() != nullptr; }
    /// Throws, like a `Ref`, when there is no panel.
    T* operator->() {
        Build();
        return panel_.Get();
    }
    T& operator*() { return *operator->(); }

    /// The panel when it has been built, without building it.
    T* IfBuilt() const { return build_ ? nullptr : panel_.TryGet(); }

private:
    void Build() {
        if (!build_) return;
        // Moved out first: the build assigns the panel through `operator=`.
        const std::function<void()> build = std::move(build_);
        build_ = nullptr;
        build();
    }

    engine::Ref<T> panel_;
    std::function<void()> build_;
};

}  // namespace game
