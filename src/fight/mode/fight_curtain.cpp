/*
 * Covers and uncovers the screen around a level change by driving the loading overlay's alpha from
 * coroutines that advance once a frame. Each step looks up the overlay, camera or canvas afresh
 * and does nothing when it is absent.
 */
#include "fight/mode/fight_curtain.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "fight/camera/game_camera.h"
#include "fight/mode/game_mode_manager.h"
#include "profile/launch/loading_canvas.h"

namespace game {

namespace {

constexpr engine::Vec3 kCameraStart{-62.9552f, 35.12973f, -20.15759f};

float FrameTime() { return static_cast<float>(engine::World::Current().Time().deltaTime); }

}  // namespace

void FightCurtain::PlaceCamera() {
    if (GameCamera* camera = GameCamera::instance()) camera->Transform().SetPosition(kCameraStart);
}

engine::Routine FightCurtain::FadeIn(float seconds) {
    LoadingCanvas* curtain = LoadingCanvas::Instance();
    if (!curtain) co_return;
    curtain->OpenLoading(0.0f);
    float t = 0;
    while (t < seconds) {
        co_await engine::WaitFrame{};
        t += FrameTime();
        // Looked up again after the wait, because the overlay can go away while the routine is
        // suspended.
        if (LoadingCanvas* live = LoadingCanvas::Instance())
            live->SetLoadingAlpha(std::min(1.0f, t / seconds));
    }
    // Ends at full alpha even when `seconds` is 0 and the loop, with its division, never runs.
    if (LoadingCanvas* live = LoadingCanvas::Instance()) live->SetLoadingAlpha(1.0f);
}

engine::Routine FightCurtain::FadeOut(float seconds) {
    float t = 0;
    while (t < seconds && LoadingCanvas::Instance()) {
        // Set before the wait, so the fade starts at exactly 1; with `seconds` 2 and `t` 0.5 the
        // alpha is 0.75.
        LoadingCanvas::Instance()->SetLoadingAlpha(std::max(0.0f, 1.0f - t / seconds));
        co_await engine::WaitFrame{};
        t += FrameTime();
    }
    Hide();
}

void FightCurtain::Hide() {
    if (LoadingCanvas* curtain = LoadingCanvas::Instance()) curtain->HideLoading();
}

void FightCurtain::SetCanvasInput(bool on) {
    GameModeManager* manager = GameModeManager::Instance();
    engine::GameObject* canvas = manager ? manager->Canvas2D.TryGet() : nullptr;
    if (!canvas) return;
    // The group is added on first use, so the canvas needs none beforehand.
    canvas->GetOrAddComponent<engine::CanvasGroup>().SetBlocksRaycasts(on);
}

}  // namespace game
