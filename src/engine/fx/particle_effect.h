#pragma once
/// An effect playing on an object: its particles, trails, beams and decals.
///
/// The component simulates in the world's update, deterministically from its seed, and
/// registers with the world's `DrawRegistry` while it is enabled and active, so the renderer
/// draws it with every other effect in one batch (all sample the `ShapeAtlas`). It plays by
/// itself when enabled, which also restarts a pooled effect that is taken out again.
///
/// An effect template is an object with this component:
///
///     {"type": "ParticleEffect", "effect": "Effects/Samples/HitSpark"}
///
/// Buffers are sized when an effect starts to play, so a step that plays on allocates nothing.
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/fx/effect_def.h"
#include "engine/gfx/drawables.h"
#include "engine/gfx/shader_material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
class ShapeAtlas;

class ParticleEffect final : public Component, public FxDrawable {
public:
    /// Resource path of the effect (`Effects/...`); loaded when the component wakes.
    std::string effect;
    bool playOnEnable = true;
    /// 0 draws a seed from the world's generator at each `Play`.
    int64_t seed = 0;
    /// Multiplies the size of particles born from now on (the game scales effects by it).
    float startSizeMultiplier = 1;
    /// Effects of a higher order are drawn over those of a lower one.
    int sortOrder = 0;

    /// Uses this definition in place of the one named by `effect` (for effects built in code).
    /// It must outlive the component.
    void SetDefinition(const EffectDef* definition);
    const EffectDef* Definition() const { return def_; }

    /// Starts from the beginning: clears what is alive, then emits (prewarmed if so defined).
    void Play();
    /// Stops emitting; what is alive lives out its life.
    void Stop();
    /// Stops and removes every particle and trail point at once.
    void Clear();
    /// Removes every trail point and plays on: a trail starts afresh from where it stands
    /// (an effect moved back to its start, or taken from a pool).
    void ClearTrails();
    /// Emitting: played, and not yet stopped nor past a single pass.
    bool IsPlaying() const { return playing_; }
    /// Emitting, or anything still showing.
    bool IsAlive() const;
    /// Seconds into the current pass.
    float Time() const { return elapsed_; }

    /// Advances by `seconds` (the update does this with the world's delta).
    void Simulate(float seconds);

    int ParticleCount() const;
    int ParticleCount(int emitter) const { return int(emitters_.at(size_t(emitter)).particles.size()); }
    /// Points of a trail, head first, in world units.
    int TrailPointCount(int trail) const { return int(trails_.at(size_t(trail)).count); }
    Vec3 TrailPoint(int trail, int index) const;
    /// Length along a trail from its head to its tail, in world units.
    float TrailLength(int trail) const;

    /// The effect's own material. While its "_UseClipRect" is not 0, the effect drawn among
    /// widgets shows only inside "_ClipRect" (x0, y0, x1, y1 in world space; see
    /// `AppendToDrawList`).
    engine::Material& Material() { return material_; }
    const engine::Material& Material() const { return material_; }

    /// Appends the effect's quads, in world space, as seen from `view`: its decals, then the
    /// rest (the renderer draws the two apart; see `DrawFxGround`).
    void AppendQuads(FxBatch& batch, const FxView& view) const;

    // FxDrawable
    int DrawLayer() const override;
    void DrawFx(FxBatch& batch, const FxView& view) const override;
    void DrawFxGround(FxBatch& batch, const FxView& view) const override;
    void DrawFxThrough(FxBatch& batch, const FxView& view) const override;
    const engine::Texture* DrawFxTexture() const override;
    int DrawFxSortOrder() const override { return sortOrder; }

    void Fields(FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend void AppendToDrawList(const ParticleEffect&, const Mat4&, DrawList&, const Rect&);
    friend class FxQuadWriter;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float rotation = 0;
        float spin = 0;
    };
    struct EmitterState {
        std::vector<Particle> particles;
        size_t nextBurst = 0;
        float pending = 0;
    };
    struct TrailKnot {
        Vec3 position;
        Vec3 axis;
        float age = 0;
    };
    /// A ring of points; index 0 of the ring is the newest.
    struct TrailState {
        std::vector<TrailKnot> ring;
        size_t head = 0;
        size_t count = 0;
        /// World units over which the ribbon tapers from its head, as its length allows it
        /// this step; 0 while only the lifetime ends it.
        float reach = 0;
        const TrailKnot& At(size_t i) const { return ring[(head + i) % ring.size()]; }
    };

    void Prepare();
    void StepEmitter(const EmitterDef& def, EmitterState& state, float from, float to);
    void Emit(const EmitterDef& def, EmitterState& state, int count);
    void StepTrail(const TrailDef& def, TrailState& state, float dt);
    // How far the ribbon may reach behind its head now, in world units; 0 for no bound.
    float TrailReach(const TrailDef& def, const TrailState& state) const;
    // Shortens a ribbon to `reach` world units from its head.
    static void CutTrail(TrailState& state, float reach);
    // The median of the transform's scale: how much sizes grow with it.
    float SizeScale() const;

    const EffectDef* def_ = nullptr;
    const ShapeAtlas* atlas_ = nullptr;
    engine::Material material_;
    std::vector<EmitterState> emitters_;
    std::vector<TrailState> trails_;
    Random random_;
    float elapsed_ = 0;
    // Seconds since `Play`, across passes: beams scroll by it without a jump at each loop.
    float age_ = 0;
    bool playing_ = false;
    DrawRegistration<FxDrawable> registration_;
};

/// Appends an effect's quads to an interface draw list, for particles among widgets: the
/// effect's world space is taken as the canvas's plane (x right, y up, facing the viewer),
/// and `canvasTransform` maps it to logical screen pixels. Nothing outside `clip` is drawn, nor,
/// while the effect's material asks for it, outside its clip rectangle.
void AppendToDrawList(const ParticleEffect& effect, const Mat4& canvasTransform, DrawList& list,
                      const Rect& clip = Rect{0, 0, 1e9f, 1e9f});

}  // namespace engine
