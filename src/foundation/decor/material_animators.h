#pragma once
/// Components that animate a material every frame: a fade through "_Offset", scrolling
/// textures, a sprite sheet, and two that only set or carry materials. Each works on its own
/// object's renderer, in game time.
#include <memory>
#include <string>

#include "engine/anim/curve.h"
#include "engine/model/mesh_renderer.h"
#include "engine/scene/component.h"

namespace engine {
class RawImage;
}

namespace game {

/// Raises "_Offset" of `FadeRenderer`'s own material from 0 to `MaxValue` over `FadeTime`
/// seconds, from the start each time it is enabled.
class MeshFade final : public engine::Component {
public:
    float FadeTime = 1;
    float MaxValue = 3;
    engine::Ref<engine::MeshRenderer> FadeRenderer;
    float _value = 0;
    engine::Material* _mat = nullptr;

    void Fields(engine::FieldVisitor& v) override {
        v("FadeTime", FadeTime)("MaxValue", MaxValue)("FadeRenderer", FadeRenderer);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

/// Scrolls the texture of the object's raw image (its uv rectangle) or renderer (its main
/// texture offset) by `Speed` per second.
class EasyUVAnimation final : public engine::Component {
public:
    engine::Vec2 Speed;
    engine::Ref<engine::RawImage> img;
    engine::Material* material = nullptr;

    void SetSpeed(engine::Vec2 speed) { Speed = speed; }

    void Fields(engine::FieldVisitor& v) override { v("Speed", Speed); }

protected:
    void Start() override;
    void Update() override;
};

/// Plays a sprite sheet on the renderer's shared material: frames left to right, then top to
/// bottom, `framesPerSecond` of game time.
class AniSprite final : public engine::Component {
public:
    int32_t ColumnSize = 0;
    int32_t RowSize = 0;
    int32_t colFrameStart = 0;
    int32_t rowFrameStart = 0;
    int32_t totalFrames = 0;
    int32_t framesPerSecond = 0;
    /// Seconds after which the clock starts again; -1 or 0: never.
    float totalTime = 0;
    float myTime = 0;
    engine::Ref<engine::MeshRenderer> render;

    /// One step: true when the material was updated; false when the time limit reset the
    /// clock, or when the sheet has no frames, columns or rows (then nothing changes).
    bool Sprite();

    void Fields(engine::FieldVisitor& v) override {
        v("ColumnSize", ColumnSize)("RowSize", RowSize)("colFrameStart", colFrameStart)("rowFrameStart",
                                                                                        rowFrameStart);
        v("totalFrames", totalFrames)("framesPerSecond", framesPerSecond)("totalTime", totalTime);
    }

protected:
    void Start() override {
        render = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
    }
    void Update() override { Sprite(); }
};

/// Tiles and scrolls the main texture of the renderer's own material: by speed per second, or,
/// with a duration, by speed times `scrollCurve` at the fraction of it that has passed, per frame.
class VeskoUvAnimation final : public engine::Component {
public:
    float fTilingX = 1;
    float fTilingY = 1;
    float fStartOffsetX = 0;
    float fStartOffsetY = 0;
    float fScrollSpeedX = 0;
    float fScrollSpeedY = 0;
    float fDurationTime = 0;
    engine::AnimationCurve scrollCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float offsetX = 0;
    float offsetY = 0;

    /// Switching it off stops the scroll (the component disables itself); on starts it again.
    bool isEnable() const { return isEnable_; }
    void SetIsEnable(bool enable);
    /// One scroll step, on demand.
    void UpdateFrame();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool isEnable_ = true;
};

/// Sets the render queue of the renderer's shared material every frame.
class TestRenderQ final : public engine::Component {
public:
    int32_t RenderQ = 3000;
    engine::Ref<engine::MeshRenderer> _render;

    void Fields(engine::FieldVisitor& v) override { v("RenderQ", RenderQ); }

protected:
    void Start() override {
        _render = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
    }
    void Update() override;
};

/// Carries two material references for tools; does nothing itself.
class SearchMaterial final : public engine::Component {
public:
    std::shared_ptr<engine::Material> OldMaterial;
    std::shared_ptr<engine::Material> NewMaterial;

    void Fields(engine::FieldVisitor& v) override { v("OldMaterial", oldPath_)("NewMaterial", newPath_); }

protected:
    void Awake() override;

private:
    std::string oldPath_;
    std::string newPath_;
};

}  // namespace game
