/*
 * Animates materials and texture rectangles over game time. The animating components keep a
 * running value or read the play time on each update, then write the result out. Some write to the
 * renderer's own material, while AniSprite and TestRenderQ write to the shared one, so their
 * changes reach whatever else uses it.
 */
#include "foundation/decor/material_animators.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace game {

namespace {

float DeltaTime() { return engine::World::Current().Time().deltaTime; }
float PlayTime() { return float(engine::World::Current().Time().time); }

}  // namespace

void MeshFade::Start() { _mat = FadeRenderer ? &FadeRenderer->OwnMaterial() : nullptr; }

// `_mat` is null until Start has run; before that only the counter is reset.
void MeshFade::OnEnable() {
    _value = 0;
    if (_mat) _mat->SetFloat("_Offset", 0);
}

void MeshFade::Update() {
    if (_value >= MaxValue) return;
    // With the default fields, a frame of 0.02 s adds 3 / 1 * 0.02 = 0.06.
    _value += MaxValue / FadeTime * DeltaTime();
    if (_mat) _mat->SetFloat("_Offset", _value);
}

void EasyUVAnimation::Start() {
    img = engine::Ref<engine::RawImage>(GetComponent<engine::RawImage>());
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) material = &renderer->OwnMaterial();
}

void EasyUVAnimation::Update() {
    const engine::Vec2 step = Speed * DeltaTime();
    if (img) {
        const engine::Vec4 uv = img->UvRect();
        img->SetUvRect({uv.x + step.x, uv.y + step.y, uv.z, uv.w});
    }
    if (material) material->mainTextureOffset += step;
}

bool AniSprite::Sprite() {
    myTime += DeltaTime();
    // `myTime` serves only this limit. The frame shown comes from the play time, so a reset skips
    // one update without returning to the first frame.
    if (totalTime != -1 && totalTime != 0 && myTime > totalTime) {
        myTime = 0;
        return false;
    }
    // A sheet without frames, columns or rows has no frame to show.
    if (totalFrames <= 0 || ColumnSize <= 0 || RowSize <= 0 || !render) return false;
    engine::Material* material = render->SharedMaterial().get();
    if (!material) return false;
    // At 1.5 s and 4 frames per second, with 8 frames in 4 columns and 2 rows, the index is 6 % 8
    // = 6: column 2, row 1.
    const int index = int(PlayTime() * float(framesPerSecond)) % totalFrames;
    const int column = index % ColumnSize;
    const int row = index / ColumnSize;
    const float columns = float(ColumnSize), rows = float(RowSize);
    material->mainTextureScale = {1 / columns, 1 / rows};
    // Vertical offsets run from the bottom, so row 0 starts at 1 - 1 / rows. With zero start
    // cells, frame 6 above gets 2 / 4 = 0.5 and 0.5 - 1 / 2 = 0.
    material->mainTextureOffset = {float(colFrameStart + column) / columns,
                                   (1 - 1 / rows) - float(rowFrameStart + row) / rows};
    return true;
}

void VeskoUvAnimation::Fields(engine::FieldVisitor& v) {
    v("fTilingX", fTilingX)("fTilingY", fTilingY)("fStartOffsetX", fStartOffsetX)("fStartOffsetY",
                                                                                  fStartOffsetY);
    v("fScrollSpeedX", fScrollSpeedX)("fScrollSpeedY", fScrollSpeedY)("fDurationTime", fDurationTime);
    v("scrollCurve", scrollCurve)("isEnable", isEnable_);
}

// Switching off only clears the flag, and the next Update disables the component. Once disabled it
// no longer updates to see the flag, so switching on must enable it here.
void VeskoUvAnimation::SetIsEnable(bool enable) {
    isEnable_ = enable;
    if (enable) SetEnabled(true);
}

void VeskoUvAnimation::Awake() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->OwnMaterial().mainTextureScale = {fTilingX, fTilingY};
}

void VeskoUvAnimation::Update() {
    if (!isEnable_) {
        SetEnabled(false);
        return;
    }
    UpdateFrame();
}

void VeskoUvAnimation::UpdateFrame() {
    if (fDurationTime < 0) {
        engine::log::Warning("{}: 'fDurationTime' is wrong!", Transform().Path());
        return;
    }
    if (fDurationTime > 0) {
        const float k = scrollCurve.Evaluate(PlayTime() / fDurationTime);
        offsetX += fScrollSpeedX * k;
        offsetY += fScrollSpeedY * k;
    } else {
        offsetX += fScrollSpeedX * DeltaTime();
        offsetY += fScrollSpeedY * DeltaTime();
    }
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->OwnMaterial().mainTextureOffset = {fStartOffsetX + offsetX, fStartOffsetY + offsetY};
}

void TestRenderQ::Update() {
    if (_render && _render->SharedMaterial()) _render->SharedMaterial()->renderQueue = RenderQ;
}

void SearchMaterial::Awake() {
    // An empty path leaves its reference as it was.
    if (!oldPath_.empty()) OldMaterial = engine::MaterialLibrary::Current().Shared(oldPath_);
    if (!newPath_.empty()) NewMaterial = engine::MaterialLibrary::Current().Shared(newPath_);
}

}  // namespace game
