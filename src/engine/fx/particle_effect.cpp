/*
 * Simulates an effect's particles and trail ribbons on the CPU and turns their current state into
 * textured quads. Update passes the frame's time to Simulate, which moves the living particles,
 * emits new ones and then steps the trails. The draw methods later read that state without
 * changing it, through one quad writer that serves both the world batch and the canvas list.
 * Emitter and trail states share their indices with the definition's lists, so Prepare must size
 * them before anything steps or draws.
 */
#include "engine/fx/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/fx/shape_atlas.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/fx_batch.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// A trail's path turning more than this between two knots (radians, about 20 degrees) has
// jumped rather than curved.
constexpr float kMostTrailBendPerKnot = 0.35f;

// A beam longer than this many repeats of its cell draws with a longer repeat instead.
constexpr float kMaxBeamRepeats = 256;

// Clamping comes first because the cast wraps: 1.2 would become 306 and end up as 50.
uint8_t ToByte(float v) { return uint8_t(std::lround(Clamp01(v) * 255)); }

// The bytes lie in memory as r, g, b, a whatever the machine's byte order. Zero means no light and
// no cover, which the writers use to skip invisible quads.
uint32_t Pack(const Color& premultiplied) {
    const uint8_t bytes[4] = {ToByte(premultiplied.r), ToByte(premultiplied.g), ToByte(premultiplied.b),
                              ToByte(premultiplied.a)};
    uint32_t packed;
    std::memcpy(&packed, bytes, 4);
    return packed;
}

// For 1, 5, 3 this is max(1, min(5, 3)) = 3.
float Median(float a, float b, float c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// The fallback is returned as given, so it must already have unit length where the caller needs
// that.
Vec3 SafeNormal(Vec3 v, Vec3 fallback) {
    const float length = v.Magnitude();
    return length > 1e-6f ? v / length : fallback;
}

// A direction within `coneDegrees` of `axis`, uniform over the cap of the sphere.
Vec3 ConeDirection(Vec3 axis, float coneDegrees, Random& random) {
    const Vec3 n = SafeNormal(axis, Vec3::Up());
    if (coneDegrees <= 0) return n;
    const float cosMax = std::cos(std::min(coneDegrees, 180.0f) * kDeg2Rad);
    // Equal steps of height on a sphere hold equal area, so drawing z evenly, rather than the
    // angle, keeps directions from crowding around the axis. A cone of 60 draws z from 0.5 to 1,
    // one of 180 from -1 to 1.
    const float z = random.Range(cosMax, 1.0f);
    const float phi = random.Range(0.0f, 2 * kPi);
    const float s = std::sqrt(std::max(0.0f, 1 - z * z));
    // The helper must not be parallel to n, or the cross product below would have no length to
    // normalize.
    const Vec3 helper = std::fabs(n.y) < 0.99f ? Vec3::Up() : Vec3::Right();
    const Vec3 t1 = Cross(helper, n).Normalized();
    const Vec3 t2 = Cross(n, t1);
    return t1 * (s * std::cos(phi)) + t2 * (s * std::sin(phi)) + n * z;
}

FxVertex Vertex(Vec3 position, float u, float v, uint32_t color) { return {position, {u, v}, color}; }

}  // namespace

/// Turns an effect's state into quads for any sink with `Quad(a, b, c, d)`.
class FxQuadWriter {
public:
    /// `Through`: the copies of the decals that show through what stands on them.
    enum class Parts { All, Ground, Air, Through };

    template <class Sink>
    static void Write(const ParticleEffect& fx, const FxView& view, Sink& sink, Parts parts = Parts::All) {
        if (!fx.def_ || !fx.atlas_) return;
        const Mat4& m = fx.Transform().LocalToWorld();
        const float scale = fx.SizeScale();
        // Decals belong to All, Ground and Through alike; the last argument picks the faded
        // copies.
        if (parts != Parts::Air) WriteDecals(fx, m, sink, parts == Parts::Through);
        if (parts == Parts::Ground || parts == Parts::Through) return;
        WriteBeams(fx, m, view, sink);
        for (size_t i = 0; i < fx.trails_.size(); ++i)
            WriteTrail(fx, fx.def_->trails[i], fx.trails_[i], view, sink);
        for (size_t i = 0; i < fx.emitters_.size(); ++i)
            WriteParticles(fx, fx.def_->emitters[i], fx.emitters_[i], m, scale, view, sink);
    }

private:
    // `a` and `b` are half edges, so the quad spans twice each. The side at -b takes the cell's
    // uv.w and the side at +b its uv.y.
    template <class Sink>
    static void Flat(Vec3 centre, Vec3 a, Vec3 b, Vec4 uv, uint32_t color, Sink& sink) {
        sink.Quad(Vertex(centre - a - b, uv.x, uv.w, color), Vertex(centre + a - b, uv.z, uv.w, color),
                  Vertex(centre + a + b, uv.z, uv.y, color), Vertex(centre - a + b, uv.x, uv.y, color));
    }

    // The time of a pass as 0..1, for what changes over an effect's duration.
    static float PassFraction(const ParticleEffect& fx) {
        return fx.def_->duration > 0 ? fx.elapsed_ / fx.def_->duration : 0.0f;
    }

    template <class Sink>
    static void WriteDecals(const ParticleEffect& fx, const Mat4& m, Sink& sink, bool through) {
        if (!fx.playing_) return;
        const Vec3 x = m.MultiplyVector(Vec3::Right());
        const Vec3 z = m.MultiplyVector(Vec3::Forward());
        for (const DecalDef& d : fx.def_->decals) {
            if (through && d.through <= 0) continue;
            const float local = fx.elapsed_ - d.delay;
            // Without a lifetime of its own a decal fills the rest of the pass: a delay of 0.2 in
            // a duration of 1 leaves 0.8. A life of 0 or less skips the end test and holds t at 0.
            const float life = d.lifetime > 0 ? d.lifetime : fx.def_->duration - d.delay;
            if (local < 0 || (life > 0 && local > life)) continue;
            const float t = life > 0 ? local / life : 0.0f;
            // Premultiplied: the copy fades as a whole.
            const uint32_t color = Pack(through ? d.color.At(t) * d.through : d.color.At(t));
            if (color == 0) continue;
            const float grow = d.sizeOverTime.At(t);
            // Spin counts from the start of the pass, not from the delay: at 90 degrees per
            // second, a decal delayed by 0.5 first shows turned by 45. The angle starts over with
            // each loop.
            const float angle = (d.rotation + d.spin * fx.elapsed_) * kDeg2Rad;
            const float c = std::cos(angle), s = std::sin(angle);
            const Vec3 a = (x * c - z * s) * (d.size.x * grow * 0.5f);
            const Vec3 b = (x * s + z * c) * (d.size.y * grow * 0.5f);
            Flat(m.MultiplyPoint(d.offset), a, b, fx.atlas_->Uv(d.cell), color, sink);
        }
    }

    template <class Sink>
    static void WriteBeams(const ParticleEffect& fx, const Mat4& m, const FxView& view, Sink& sink) {
        if (!fx.playing_ || fx.def_->beams.empty()) return;
        const Vec3 start = m.MultiplyPoint(Vec3::Zero());
        // The transformed unit step along z carries the z scale, so its length is the beam's
        // length in the world.
        const Vec3 along = m.MultiplyPoint(Vec3::Forward()) - start;
        const float length = along.Magnitude();
        if (length < 1e-5f) return;
        const Vec3 dir = along / length;
        // At right angles to both the beam and the view, so the strip turns its face to the
        // camera. Looking straight along the beam gives no such direction, hence the fallback.
        const Vec3 side = SafeNormal(Cross(dir, view.cameraForward), view.cameraRight);
        const float xScale = m.MultiplyVector(Vec3::Right()).Magnitude();
        const float t = PassFraction(fx);
        for (const BeamDef& b : fx.def_->beams) {
            const uint32_t color = Pack(b.color.At(t));
            const float halfWidth = b.width * b.widthOverTime.At(t) * xScale * 0.5f;
            if (color == 0 || halfWidth <= 0) continue;
            const Vec4 uv = fx.atlas_->Uv(b.cell);
            // A beam of 1024 units with a tile of 1 is drawn with a tile of 4, which makes 256
            // repeats. This bounds the number of quads and, as the length is above zero here,
            // keeps the division below valid for a tile of 0.
            const float tile = std::max(b.tile, length / kMaxBeamRepeats);
            const float repeats = length / tile;
            // age_ runs on through loops while elapsed_ restarts, so the pattern does not jump
            // when a new pass begins.
            float phase = b.scroll * fx.age_;
            phase -= std::floor(phase);
            // Split the strip wherever the pattern wraps (at phase + k), so that each quad maps
            // into the cell; a wrap a hair from the start is left out.
            float wrap = phase > 1e-4f ? phase : 1.0f;
            // With a phase of 0.25 and 2 repeats the quads run from 0 to 0.25 (u 0.75 to 1), from
            // 0.25 to 1.25 (u 0 to 1) and from 1.25 to 2 (u 0 to 0.75).
            for (float x0 = 0; x0 < repeats; wrap += 1) {
                const float x1 = std::min(repeats, wrap);
                const float u0 = x0 - (wrap - 1), u1 = x1 - (wrap - 1);
                const Vec3 p0 = start + dir * (x0 * tile);
                const Vec3 p1 = start + dir * (x1 * tile);
                const Vec3 w = side * halfWidth;
                const float ua = LerpUnclamped(uv.x, uv.z, u0), ub = LerpUnclamped(uv.x, uv.z, u1);
                sink.Quad(Vertex(p0 - w, ua, uv.w, color), Vertex(p1 - w, ub, uv.w, color),
                          Vertex(p1 + w, ub, uv.y, color), Vertex(p0 + w, ua, uv.y, color));
                x0 = x1;
            }
        }
    }

    template <class Sink>
    static void WriteTrail(const ParticleEffect& fx, const TrailDef& def,
                           const ParticleEffect::TrailState& state, const FxView& view, Sink& sink) {
        // One knot has no segment to draw, and the lifetime divides the ages below.
        if (state.count < 2 || def.lifetime <= 0) return;
        const Vec4 uv = fx.atlas_->Uv(def.cell);
        const bool faceCamera = def.widthAxis.SqrMagnitude() < 1e-12f;
        const float reach = state.reach;
        // How far along the ribbon a point lies, 0 at the head and 1 at the tail: by its age, or
        // by its distance from the head where the ribbon's length runs out first, so that a fast
        // ribbon tapers over its whole length instead of ending in a broad cut.
        const auto along = [&](size_t i, float fromHead) {
            const float byAge = Clamp01(state.At(i).age / def.lifetime);
            return reach > 0 ? std::max(byAge, Clamp01(fromHead / reach)) : byAge;
        };
        // Half the ribbon's width at knot i, as a vector. An axis ribbon uses the axis stored with
        // the knot, so older parts keep the direction they were laid with. A camera-facing one
        // takes the path's direction from the neighbours on both sides; at either end the knot
        // itself stands in for the missing one.
        const auto edge = [&](size_t i, float t) {
            const auto& p = state.At(i);
            const float halfWidth = def.width * def.taper.At(t) * 0.5f;
            if (!faceCamera) return p.axis * halfWidth;
            const Vec3 next = state.At(i + 1 < state.count ? i + 1 : i).position;
            const Vec3 previous = state.At(i > 0 ? i - 1 : i).position;
            return SafeNormal(Cross(previous - next, view.cameraForward), view.cameraRight) * halfWidth;
        };
        float fromHead = 0;
        float ta = along(0, 0);
        Vec3 edgeA = edge(0, ta);
        for (size_t i = 0; i + 1 < state.count; ++i) {
            const auto& a = state.At(i);
            const auto& b = state.At(i + 1);
            fromHead += Distance(a.position, b.position);
            const float tb = along(i + 1, fromHead);
            const Vec3 edgeB = edge(i + 1, tb);
            const uint32_t ca = Pack(def.color.At(ta)), cb = Pack(def.color.At(tb));
            const float ua = LerpUnclamped(uv.x, uv.z, ta), ub = LerpUnclamped(uv.x, uv.z, tb);
            sink.Quad(Vertex(a.position - edgeA, ua, uv.w, ca), Vertex(b.position - edgeB, ub, uv.w, cb),
                      Vertex(b.position + edgeB, ub, uv.y, cb), Vertex(a.position + edgeA, ua, uv.y, ca));
            // The far edge of one quad is the near edge of the next, so the ribbon has no gaps
            // where it bends.
            edgeA = edgeB;
            ta = tb;
        }
    }

    template <class Sink>
    static void WriteParticles(const ParticleEffect& fx, const EmitterDef& def,
                               const ParticleEffect::EmitterState& state, const Mat4& m, float scale,
                               const FxView& view, Sink& sink) {
        const bool local = def.space == FxSpace::Local;
        const Vec4 uv = fx.atlas_->Uv(def.cell);
        // Local particles lie on the effect's own ground plane, scaled with it. World particles
        // took the scale into their size at birth and use the world's axes.
        const Vec3 groundX = local ? m.MultiplyVector(Vec3::Right()) : Vec3::Right();
        const Vec3 groundZ = local ? m.MultiplyVector(Vec3::Forward()) : Vec3::Forward();
        for (const auto& p : state.particles) {
            const float t = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
            const uint32_t color = Pack(def.color.At(t));
            if (color == 0) continue;
            const float height = p.size * def.sizeOverLife.At(t);
            if (height <= 0) continue;
            const Vec3 centre = local ? m.MultiplyPoint(p.position) : p.position;
            const float angle = p.rotation * kDeg2Rad;
            const float c = std::cos(angle), s = std::sin(angle);
            if (def.facing == FxFacing::Ground) {
                // The plane's own axes carry a local effect's scale.
                const Vec3 a = (groundX * c - groundZ * s) * (height * def.aspect * 0.5f);
                const Vec3 b = (groundX * s + groundZ * c) * (height * 0.5f);
                Flat(centre, a, b, uv, color, sink);
                continue;
            }
            // Emit has already multiplied a world particle's size by the scale, so applying it
            // here too would count it twice. A local particle follows the scale as it is now.
            const float h = height * (local ? scale : 1.0f) * 0.5f;
            const float w = h * def.aspect;
            if (def.facing == FxFacing::Stretched) {
                const Vec3 velocity = local ? m.MultiplyVector(p.velocity) : p.velocity;
                // Only motion across the view draws the streak out. A particle flying straight at
                // the camera has almost none and falls through to the plain billboard below.
                const Vec3 flat = velocity - view.cameraForward * Dot(velocity, view.cameraForward);
                const float speed = flat.Magnitude();
                if (speed > 1e-4f) {
                    const Vec3 axis = flat / speed;
                    const Vec3 side = SafeNormal(Cross(view.cameraForward, axis), view.cameraUp);
                    // At a speed of 8 and a stretch of 0.05 the tail is 0.4. With w at 0.1 the
                    // centre moves back by 0.2 and the half length is 0.3, so the quad runs from
                    // 0.5 behind the particle to 0.1 ahead of it.
                    const float tail = speed * def.stretch;
                    // The head stays on the particle; the streak reaches back along its path.
                    Flat(centre - axis * (tail * 0.5f), axis * (w + tail * 0.5f), side * h, uv, color, sink);
                    continue;
                }
            }
            const Vec3 right = view.cameraRight * c + view.cameraUp * s;
            const Vec3 up = view.cameraUp * c - view.cameraRight * s;
            Flat(centre, right * w, up * h, uv, color, sink);
        }
    }
};

namespace {

struct BatchSink {
    FxBatch& batch;
    void Quad(const FxVertex& a, const FxVertex& b, const FxVertex& c, const FxVertex& d) {
        batch.AddQuad(a, b, c, d);
    }
};

// Takes world positions to the canvas and drops their depth, so only the order of writing decides
// what overlaps what. It holds references and must not outlive the matrix or the list.
struct DrawListSink {
    const Mat4& toCanvas;
    DrawList& list;
    UiVertex Map(const FxVertex& v) const {
        return {toCanvas.MultiplyPoint(v.position).XY(), v.uv, v.color, 0};
    }
    void Quad(const FxVertex& a, const FxVertex& b, const FxVertex& c, const FxVertex& d) {
        list.AddQuad(Map(a), Map(b), Map(c), Map(d));
    }
};

}  // namespace

// Both state lists are emptied first because Prepare compares only counts: a new definition with
// as many emitters as the old would otherwise keep the old capacities. The definition is not
// copied, so it must outlive its use here. Playback stops until the next Play.
void ParticleEffect::SetDefinition(const EffectDef* definition) {
    def_ = definition;
    emitters_.clear();
    trails_.clear();
    playing_ = false;
    elapsed_ = 0;
    Prepare();
}

// Does nothing where the counts already match, so Play can call it each time without giving up
// storage.
void ParticleEffect::Prepare() {
    if (!def_) return;
    if (emitters_.size() != def_->emitters.size()) {
        emitters_.assign(def_->emitters.size(), {});
        // Emit keeps to the capacity, so the list does not have to grow during play.
        for (size_t i = 0; i < emitters_.size(); ++i)
            emitters_[i].particles.reserve(size_t(def_->emitters[i].capacity));
    }
    if (trails_.size() != def_->trails.size()) {
        trails_.assign(def_->trails.size(), {});
        // Resized rather than reserved, since knots are written by index modulo the ring's size.
        // The floor of two keeps that modulo valid and leaves room for one segment.
        for (size_t i = 0; i < trails_.size(); ++i)
            trails_[i].ring.resize(size_t(std::max(2, def_->trails[i].capacity)));
    }
}

// Restarts from nothing: Clear drops living particles and ribbons, and since it also resets
// playing_, the flag can only be set after it.
void ParticleEffect::Play() {
    if (!def_) return;
    Prepare();
    Clear();
    // A seed other than 0 repeats the same draws on each Play. With 0 the seed comes from the
    // world's generator, which moves on by two draws for everything else that shares it.
    if (seed != 0) {
        random_.Seed(uint64_t(seed));
    } else {
        const uint64_t high = World::Current().Random().NextBits();
        const uint64_t low = World::Current().Random().NextBits();
        random_.Seed(high << 32 | low);
    }
    playing_ = true;
    if (def_->loop && def_->prewarm) {
        // Many small steps rather than one of the whole duration, because particles born in one
        // step all start at age 0; a single step would leave the whole pass the same age.
        const int steps = int(std::ceil(def_->duration / kStepSeconds));
        for (int i = 0; i < steps; ++i) Simulate(kStepSeconds);
        // A prewarmed effect starts with its particles in flight, not with a ribbon from where
        // it stood still.
        for (auto& trail : trails_) trail.count = 0;
    }
}

// Ends emission, beams and decals at once. Living particles and ribbons are left to age out in
// later steps, whereas Clear removes them immediately.
void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Clear() {
    playing_ = false;
    elapsed_ = 0;
    age_ = 0;
    for (auto& e : emitters_) {
        e.particles.clear();
        e.nextBurst = 0;
        e.pending = 0;
    }
    for (auto& t : trails_) {
        t.count = 0;
        t.head = 0;
    }
}

// Leaves particles and playback alone. After a jump of the transform, calling this before the next
// step starts a new ribbon there instead of spanning the gap.
void ParticleEffect::ClearTrails() {
    for (auto& t : trails_) {
        t.count = 0;
        t.head = 0;
    }
}

// A trail counts from two knots, since a single one draws nothing. A looping effect with a
// duration above zero stays alive until it is stopped.
bool ParticleEffect::IsAlive() const {
    if (playing_) return true;
    for (const auto& e : emitters_)
        if (!e.particles.empty()) return true;
    for (const auto& t : trails_)
        if (t.count > 1) return true;
    return false;
}

int ParticleEffect::ParticleCount() const {
    int total = 0;
    for (const auto& e : emitters_) total += int(e.particles.size());
    return total;
}

// Index 0 is the head, and higher ones run back towards the tail.
Vec3 ParticleEffect::TrailPoint(int trail, int index) const {
    return trails_.at(size_t(trail)).At(size_t(index)).position;
}

float ParticleEffect::TrailLength(int trail) const {
    const TrailState& state = trails_.at(size_t(trail));
    float length = 0;
    for (size_t i = 0; i + 1 < state.count; ++i)
        length += Distance(state.At(i).position, state.At(i + 1).position);
    return length;
}

// One size for a scale that may differ by axis. The middle value ignores a stretch along a single
// axis: a scale of (1, 1, 20), as for a long beam, still gives 1. Signs are dropped so that
// mirroring cannot turn sizes negative.
float ParticleEffect::SizeScale() const {
    const Vec3 s = Transform().LossyScale();
    return Median(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
}

void ParticleEffect::Simulate(float seconds) {
    if (!def_ || seconds <= 0 || !IsAlive()) return;
    const float duration = def_->duration;
    age_ += seconds;
    for (size_t i = 0; i < emitters_.size(); ++i) {
        // Age and move what is alive first; particles born below start this step at age 0.
        const EmitterDef& def = def_->emitters[i];
        auto& particles = emitters_[i].particles;
        // Gravity follows the effect's own down. Local particles are turned with the effect when
        // drawn, so only world ones need the pull turned here.
        const Vec3 pull = def.space == FxSpace::Local ? Vec3(0, -def.gravity, 0)
                                                      : Transform().TransformVector(Vec3(0, -def.gravity, 0));
        // With a drag of 4, a step of 0.1 keeps 0.6 of the speed. From a step of 0.25 on the floor
        // applies, so a long frame stops a particle instead of throwing it backwards.
        const float keep = std::max(0.0f, 1 - def.drag * seconds);
        size_t alive = 0;
        for (auto& p : particles) {
            p.age += seconds;
            // Survivors are packed to the front in their old order. The write index never passes
            // the one being read, and the resize drops what is left over.
            if (p.age >= p.lifetime) continue;
            p.velocity = p.velocity * keep + pull * seconds;
            p.position += p.velocity * seconds;
            p.rotation += p.spin * seconds;
            particles[alive++] = p;
        }
        particles.resize(alive);
    }
    // This may run past the duration, and the loop uses it up pass by pass. Looping with a
    // duration of 1, from 0.9 with a step of 0.3, the emitters cover 0.9 to 1 and then 0 to 0.2,
    // where elapsed_ ends.
    float to = elapsed_ + seconds;
    while (playing_) {
        const float end = std::min(to, duration);
        for (size_t i = 0; i < emitters_.size(); ++i)
            StepEmitter(def_->emitters[i], emitters_[i], elapsed_, end);
        if (to < duration) break;
        // A duration of 0 would never use up the time left, so even a looping effect ends here
        // rather than spinning forever.
        if (!def_->loop || duration <= 0) {
            playing_ = false;
            break;
        }
        // Start the next pass in the same step: its bursts at time 0 fire now.
        to -= duration;
        elapsed_ = 0;
        for (auto& e : emitters_) e.nextBurst = 0;
    }
    elapsed_ = playing_ ? to : std::min(to, duration);
    // Once per call, however many passes went by. If the effect has just ended, playing_ is
    // already false and the ribbons only age.
    for (size_t i = 0; i < trails_.size(); ++i) StepTrail(def_->trails[i], trails_[i], seconds);
}

// Covers one stretch of a pass. nextBurst lets each burst fire once per pass and relies on the
// bursts being in time order, since one that is not yet due holds back those after it. A burst due
// later than the duration does not fire, as `to` stops there.
void ParticleEffect::StepEmitter(const EmitterDef& def, EmitterState& state, float from, float to) {
    while (state.nextBurst < def.bursts.size() && def.delay + def.bursts[state.nextBurst].time <= to) {
        Emit(def, state, def.bursts[state.nextBurst].count);
        ++state.nextBurst;
    }
    const float start = std::max(from, def.delay);
    if (to <= start) return;
    const float duration = def_->duration;
    const float middle = 0.5f * (start + to);
    // The rate is read at the middle of the stretch, so a long step does not favour either end of
    // a changing curve. At 30 per second a step of 1/60 adds 0.5, which makes one particle every
    // second step; the fraction waits in pending.
    state.pending += def.rate.At(duration > 0 ? middle / duration : 0.0f) * (to - start);
    // A hair of slack keeps sums of float steps (30 per second times 1/60) from falling short.
    constexpr float kSlack = 1e-4f;
    if (state.pending + kSlack < 1) return;
    const int count = int(state.pending + kSlack);
    // May leave pending a hair below zero, so the slack is paid back and adds no extra particles
    // over time.
    state.pending -= float(count);
    Emit(def, state, count);
}

void ParticleEffect::Emit(const EmitterDef& def, EmitterState& state, int count) {
    // Births beyond the capacity are dropped, not put off: the caller has already counted them as
    // done.
    count = std::min(count, def.capacity - int(state.particles.size()));
    if (count <= 0) return;
    const bool world = def.space == FxSpace::World;
    const Mat4* m = world ? &Transform().LocalToWorld() : nullptr;
    const float scale = world ? SizeScale() : 1.0f;
    for (int n = 0; n < count; ++n) {
        Vec3 position;
        switch (def.shape) {
            case FxShape::Point:
                break;
            case FxShape::Disc: {
                const Vec2 c = random_.InsideUnitCircle() * def.radius;
                position = {c.x, 0, c.y};
                break;
            }
            case FxShape::Ring: {
                const float angle = random_.Range(0.0f, 2 * kPi);
                position = Vec3(std::cos(angle), 0, std::sin(angle)) * def.radius;
                break;
            }
            case FxShape::Sphere:
                position = random_.InsideUnitSphere() * def.radius;
                break;
            case FxShape::Line:
                position = {random_.Range(-0.5f, 0.5f) * def.length, 0, 0};
                break;
        }
        // Position, direction, speed, lifetime, size, rotation and spin are drawn in this order,
        // and a range with equal ends draws nothing. Moving or adding a draw therefore changes
        // what a given seed produces.
        const Vec3 direction = ConeDirection(def.direction, def.cone, random_);
        const float speed = def.speed.Draw(random_);
        Particle p;
        // Measured before the offset is added, so outward means away from the shape's centre. A
        // particle right at the centre, as with Point, has no outward direction and uses its cone
        // direction instead.
        p.velocity = direction * speed + SafeNormal(position, direction) * def.radial;
        p.position = position + def.offset;
        p.lifetime = def.lifetime.Draw(random_);
        // Applied at birth, so a change to the multiplier leaves living particles as they are.
        p.size = def.size.Draw(random_) * startSizeMultiplier;
        p.rotation = def.rotation.Draw(random_);
        p.spin = def.spin.Draw(random_);
        if (world) {
            p.position = m->MultiplyPoint(p.position);
            p.velocity = m->MultiplyVector(p.velocity);
            p.size *= scale;
        }
        state.particles.push_back(p);
    }
}

void ParticleEffect::StepTrail(const TrailDef& def, TrailState& state, float dt) {
    // Knots age even when the effect no longer plays, so a ribbon left behind still runs out from
    // its tail.
    for (size_t i = 0; i < state.count; ++i) state.ring[(state.head + i) % state.ring.size()].age += dt;
    while (state.count > 0 && state.At(state.count - 1).age > def.lifetime) --state.count;
    if (!playing_) return;
    const engine::Transform& transform = Transform();
    const Vec3 position = transform.TransformPoint(def.offset);
    const Vec3 axis = def.widthAxis.SqrMagnitude() > 1e-12f
                          ? transform.TransformVector(def.widthAxis.Normalized())
                          : Vec3::Zero();
    // The newest point follows the transform until it has moved far enough from the one
    // behind it (or, alone, from where it stands) to be left in place.
    const size_t anchor = state.count >= 2 ? 1 : 0;
    // Measured from the knot behind the head, because the head itself moves and short steps would
    // never add up. With that knot at 0, a spacing of 0.05 and steps of 0.02, the head slides to
    // 0.02 and 0.04; at 0.06 it is left at 0.04 and a new head is laid.
    if (state.count >= 1 && Distance(position, state.At(anchor).position) < def.minDistance) {
        auto& newest = state.ring[state.head];
        newest = {position, axis, 0};
        return;
    }
    // The head walks backwards through the ring, so index 0 stays the newest without moving the
    // others. Adding the size first keeps the unsigned index from wrapping: in a ring of 8, head 0
    // goes to 7. Once the ring is full, this slot held the oldest knot.
    state.head = (state.head + state.ring.size() - 1) % state.ring.size();
    state.ring[state.head] = {position, axis, 0};
    state.count = std::min(state.count + 1, state.ring.size());
    // Kept in the state because WriteTrail must taper over the same length that the cut uses. A
    // reach of 0 leaves the ribbon to its lifetime.
    state.reach = TrailReach(def, state);
    if (state.reach > 0) CutTrail(state, state.reach);
}

float ParticleEffect::TrailReach(const TrailDef& def, const TrailState& state) const {
    const float length = def.length * SizeScale();
    const float straight = def.straightLength * SizeScale();
    // The straight limit matters only when it is the shorter of two limits that are both set.
    if (length <= 0 || straight <= 0 || straight >= length) return length;
    // Add up how the path turns from knot to knot near the head: a blade on a ring turns a
    // little at every step, one flying in a line not at all. A sharp kink is left out, since a
    // blade that bounces or turns to a new aim swings its trail point across in one step.
    float turn = 0;
    float fromHead = 0;
    Vec3 previous;
    for (size_t i = 0; i + 1 < state.count && fromHead < straight; ++i) {
        const Vec3 step = state.At(i).position - state.At(i + 1).position;
        const float segment = step.Magnitude();
        // Too short to have a usable direction. The previous direction is kept, so the bend is
        // measured across the gap.
        if (segment < 1e-6f) continue;
        const Vec3 direction = step / segment;
        if (previous.SqrMagnitude() > 0) {
            // Rounding can take the dot product of two unit vectors just past 1, where acos gives
            // no number.
            const float bend = std::acos(std::clamp(Dot(previous, direction), -1.0f, 1.0f));
            if (bend < kMostTrailBendPerKnot) turn += bend;
        }
        previous = direction;
        fromHead += segment;
    }
    // Bending by a radian over twice the full length, or faster, is a ring.
    return fromHead > 0 && turn * 2 * length >= fromHead ? length : straight;
}

// With knots 0.4 apart and a reach of 1, the third segment would end at 1.2. Its share is (1 -
// 0.8) / 0.4 = 0.5, so that knot moves to 1.0 with its age blended halfway, and the count becomes
// 4. The knot is moved for good, and those behind it are dropped.
void ParticleEffect::CutTrail(TrailState& state, float reach) {
    float fromHead = 0;
    for (size_t i = 0; i + 1 < state.count; ++i) {
        const TrailKnot& a = state.At(i);
        TrailKnot& b = state.ring[(state.head + i + 1) % state.ring.size()];
        const float segment = Distance(a.position, b.position);
        if (fromHead + segment > reach) {
            // The tail stops where the length runs out, between its two knots.
            const float share = segment > 0 ? (reach - fromHead) / segment : 0.0f;
            b.position = Lerp(a.position, b.position, share);
            b.age = Lerp(a.age, b.age, share);
            state.count = i + 2;
            return;
        }
        fromHead += segment;
    }
}

// Ground and air parts together, without the copies that show through.
void ParticleEffect::AppendQuads(FxBatch& batch, const FxView& view) const {
    BatchSink sink{batch};
    FxQuadWriter::Write(*this, view, sink);
}

int ParticleEffect::DrawLayer() const { return GameObject().Layer(); }

// This and DrawFxGround split between them what AppendQuads writes whole, so using both ways for
// one batch would draw the effect twice.
void ParticleEffect::DrawFx(FxBatch& batch, const FxView& view) const {
    BatchSink sink{batch};
    FxQuadWriter::Write(*this, view, sink, FxQuadWriter::Parts::Air);
}

void ParticleEffect::DrawFxGround(FxBatch& batch, const FxView& view) const {
    BatchSink sink{batch};
    FxQuadWriter::Write(*this, view, sink, FxQuadWriter::Parts::Ground);
}

void ParticleEffect::DrawFxThrough(FxBatch& batch, const FxView& view) const {
    BatchSink sink{batch};
    FxQuadWriter::Write(*this, view, sink, FxQuadWriter::Parts::Through);
}

const engine::Texture* ParticleEffect::DrawFxTexture() const { return atlas_ ? &atlas_->Texture() : nullptr; }

void ParticleEffect::Fields(FieldVisitor& v) {
    v("effect", effect)("playOnEnable", playOnEnable)("seed", seed)(
        "startSizeMultiplier", startSizeMultiplier)("sortOrder", sortOrder);
}

// A definition already given through SetDefinition wins over the path. A path that fails to load
// is logged and leaves def_ null, which Play, Simulate and the quad writer treat as nothing to do.
void ParticleEffect::Awake() {
    atlas_ = &World::Current().Get<ShapeAtlas>();
    if (!def_ && !effect.empty()) {
        def_ = Resources::Current().Load<EffectDef>(effect);
        if (!def_) log::Error("{}: ParticleEffect: no effect \"{}\"", Transform().Path(), effect);
    }
    Prepare();
}

void ParticleEffect::OnEnable() {
    registration_.Add(*this);
    if (playOnEnable) Play();
}

// Only the registration ends; particles and playback state stay as they are.
void ParticleEffect::OnDisable() { registration_.Remove(*this); }

// One step of the frame's whole length. Drag, gravity and births are worked out per step, so the
// same seed can look slightly different at another frame rate.
void ParticleEffect::Update() {
    if (!def_) return;
    const engine::Time& time = World::Current().Time();
    Simulate(def_->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void AppendToDrawList(const ParticleEffect& effect, const Mat4& canvasTransform, DrawList& list,
                      const Rect& clip) {
    if (!effect.atlas_) return;
    Rect shown = clip;
    // The material's rectangle holds two corners in the canvas's own space. The transform may flip
    // an axis, so the mapped corners are sorted before they are intersected with the clip: y of 50
    // and 10 becomes 10 to 50. Rectangles that do not meet give a size of 0, not a negative one.
    if (effect.material_.GetFloat("_UseClipRect") != 0) {
        const Vec4 r = effect.material_.GetVector("_ClipRect");
        const Vec3 a = canvasTransform.MultiplyPoint({r.x, r.y, 0});
        const Vec3 b = canvasTransform.MultiplyPoint({r.z, r.w, 0});
        const float x0 = std::fmax(shown.x, std::fmin(a.x, b.x));
        const float y0 = std::fmax(shown.y, std::fmin(a.y, b.y));
        const float x1 = std::fmin(shown.x + shown.width, std::fmax(a.x, b.x));
        const float y1 = std::fmin(shown.y + shown.height, std::fmax(a.y, b.y));
        shown = {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
    }
    list.SetState(&effect.atlas_->Texture(), UiShading::Image, false, shown);
    // The canvas faces the viewer: billboards lie in its plane.
    const FxView view{Vec3::Right(), Vec3::Up(), Vec3::Back(), Vec3::Zero()};
    DrawListSink sink{canvasTransform, list};
    FxQuadWriter::Write(effect, view, sink);
}

}  // namespace engine
