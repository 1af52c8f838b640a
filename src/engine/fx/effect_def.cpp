/*
 * Turns JSON effect documents into EffectDef objects and samples the curves and gradients they
 * hold. ReadResource first folds a file's chain of bases into one document, while ReadEffectDef
 * takes plain text and refuses a base; both then hand the document to Build. There an EffectReader
 * walks it entry by entry, writes accepted values over the defaults already in the definition, and
 * logs and counts faults rather than stopping at the first. A single fault makes Build drop the
 * whole effect, so a half-read definition does not reach the caller.
 */
#include "engine/fx/effect_def.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace engine {

// Keys are spread evenly over 0 to 1 and joined by straight lines. With keys 0, 1, 0.5 and t =
// 0.75, scaled is 1.5, so the result lies halfway between the second and third key: 0.75. A curve
// without keys acts as the constant 1.
float FxCurve::At(float t) const {
    if (keys.empty()) return 1;
    if (keys.size() == 1) return keys[0];
    const float scaled = Clamp01(t) * float(keys.size() - 1);
    // At t = 1 scaled is the last index, and the cap keeps keys[i + 1] inside the list; the
    // fraction is then 1, which gives the last key exactly. The early returns above matter here
    // too, as size() - 2 would wrap around for fewer than two keys.
    const auto i = std::min(size_t(scaled), keys.size() - 2);
    return LerpUnclamped(keys[i], keys[i + 1], scaled - float(i));
}

// Same key spacing as FxCurve::At, with each channel, alpha included, blended on its own. A
// gradient without keys is white.
Color FxGradient::At(float t) const {
    if (keys.empty()) return Color::White();
    if (keys.size() == 1) return keys[0];
    const float scaled = Clamp01(t) * float(keys.size() - 1);
    const auto i = std::min(size_t(scaled), keys.size() - 2);
    const float f = scaled - float(i);
    const Color& a = keys[i];
    const Color& b = keys[i + 1];
    return {LerpUnclamped(a.r, b.r, f), LerpUnclamped(a.g, b.g, f), LerpUnclamped(a.b, b.b, f),
            LerpUnclamped(a.a, b.a, f)};
}

namespace {

using json = nlohmann::json;

// Particles are dropped, never reallocated, once an emitter holds this many.
constexpr int kMaxParticlesPerEmitter = 4000;
// Trails keep at most one point a step; slow motion makes steps shorter, hence the headroom.
constexpr float kTrailPointsHeadroom = 2.0f;
// Bounds the recursion in ReadMerged: the file asked for has depth 0, and a file at depth 16 may
// not name a further base.
constexpr int kMaxBaseDepth = 16;

// These words are the file format: Choice compares them exactly, case included, and lists them in
// this order when a word is unknown.
constexpr std::pair<std::string_view, FxShape> kShapes[] = {
    {"point", FxShape::Point},   {"disc", FxShape::Disc}, {"ring", FxShape::Ring},
    {"sphere", FxShape::Sphere}, {"line", FxShape::Line},
};
constexpr std::pair<std::string_view, FxFacing> kFacings[] = {
    {"billboard", FxFacing::Billboard}, {"stretched", FxFacing::Stretched}, {"ground", FxFacing::Ground}};
constexpr std::pair<std::string_view, FxSpace> kSpaces[] = {{"local", FxSpace::Local},
                                                            {"world", FxSpace::World}};

// Reads one effect document, logging each fault as `<source>: <entry>: <reason>`.
class EffectReader {
public:
    // The name is copied into a string, so the reader does not depend on the caller's view staying
    // valid.
    explicit EffectReader(std::string_view source) : source_(source) {}
    int Faults() const { return faults_; }

    void Read(const json& document, EffectDef& effect) {
        if (!document.is_object())
            return Fault("", "expected an object, found " + assets::Describe(document));
        // An unknown name is a fault, so a misspelled member is reported instead of silently
        // leaving its default in place.
        Members(
            document, "",
            {"base", "duration", "loop", "prewarm", "unscaledTime", "emitters", "trails", "beams", "decals"});
        Number(document, "", "duration", effect.duration, 0);
        Bool(document, "", "loop", effect.loop);
        Bool(document, "", "prewarm", effect.prewarm);
        Bool(document, "", "unscaledTime", effect.unscaledTime);
        // Judged on the values after reading, so a loop that leaves out its duration is checked
        // against the default.
        if (effect.loop && effect.duration <= 0)
            Fault("duration", "a looping effect needs a duration above 0");
        // Emitters must come after duration and loop, because ReadEmitter uses both to work out
        // the capacity.
        List(document, "emitters", effect.emitters,
             [&](const json& v, const std::string& at, EmitterDef& e) { ReadEmitter(v, at, e, effect); });
        List(document, "trails", effect.trails,
             [&](const json& v, const std::string& at, TrailDef& t) { ReadTrail(v, at, t); });
        List(document, "beams", effect.beams,
             [&](const json& v, const std::string& at, BeamDef& b) { ReadBeam(v, at, b); });
        List(document, "decals", effect.decals,
             [&](const json& v, const std::string& at, DecalDef& d) { ReadDecal(v, at, d); });
    }

private:
    // An empty entry stands for the document itself. Reading goes on after a fault, so one load
    // can report several; the count is what later makes Build give up. Returning void lets callers
    // write "return Fault(...)".
    void Fault(const std::string& entry, const std::string& reason) {
        ++faults_;
        if (entry.empty()) {
            log::Error("{}: {}", source_, reason);
        } else {
            log::Error("{}: {}: {}", source_, entry, reason);
        }
    }

    // Builds the path shown in messages: "emitters[0]" and "rate" give "emitters[0].rate", and a
    // top-level name stands alone.
    static std::string Join(const std::string& at, std::string_view name) {
        return at.empty() ? std::string(name) : at + "." + std::string(name);
    }

    // The known names must cover every member that the matching Read function looks up; one that
    // is read but not listed here would be reported as a fault.
    void Members(const json& object, const std::string& at, std::initializer_list<std::string_view> known) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                Fault(Join(at, it.key()), "not a member of this kind of entry");
        }
    }

    template <class T, class ReadOne>
    void List(const json& object, std::string_view name, std::vector<T>& out, ReadOne readOne) {
        auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_array())
            return Fault(std::string(name), "expected a list, found " + assets::Describe(*it));
        // Sized up front so that each definition keeps the index of its element. An element that
        // is not an object leaves a default entry behind, which does no harm because its fault
        // discards the effect.
        out.resize(it->size());
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string at = std::string(name) + "[" + std::to_string(i) + "]";
            const json& element = (*it)[i];
            if (!element.is_object()) {
                Fault(at, "expected an object, found " + assets::Describe(element));
                continue;
            }
            readOne(element, at, out[i]);
        }
    }

    // Leaves out untouched when the value is not a number.
    bool Float(const json& value, const std::string& at, float& out) {
        if (!value.is_number()) {
            Fault(at, "expected a number, found " + assets::Describe(value));
            return false;
        }
        out = value.get<float>();
        return true;
    }

    // A missing member is no fault and keeps the default already in out. So does a rejected one,
    // since out is written only after the checks. The default limit is low enough to leave
    // ordinary values unbounded below.
    void Number(const json& object, const std::string& at, std::string_view name, float& out,
                float least = -1e30f) {
        auto it = object.find(name);
        if (it == object.end()) return;
        float value = out;
        if (!Float(*it, Join(at, name), value)) return;
        if (value < least) return Fault(Join(at, name), "must not be below " + std::to_string(int(least)));
        out = value;
    }

    void Bool(const json& object, const std::string& at, std::string_view name, bool& out) {
        auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_boolean())
            return Fault(Join(at, name), "expected true or false, found " + assets::Describe(*it));
        out = it->get<bool>();
    }

    void Text(const json& object, const std::string& at, std::string_view name, std::string& out) {
        auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_string()) return Fault(Join(at, name), "expected text, found " + assets::Describe(*it));
        out = it->get<std::string>();
    }

    // N comes from the caller's array, and the list must have exactly that length. False means
    // either missing, which is no fault, or wrong, which has been reported; in both cases the
    // caller keeps its default.
    template <size_t N>
    bool Vector(const json& object, const std::string& at, std::string_view name, float (&out)[N]) {
        auto it = object.find(name);
        if (it == object.end()) return false;
        if (!it->is_array() || it->size() != N) {
            Fault(Join(at, name),
                  "expected a list of " + std::to_string(N) + " numbers, found " + assets::Describe(*it));
            return false;
        }
        // Collected aside first, so a bad last number cannot leave out half overwritten.
        float values[N];
        for (size_t i = 0; i < N; ++i)
            if (!Float((*it)[i], Join(at, name) + "[" + std::to_string(i) + "]", values[i])) return false;
        std::copy(values, values + N, out);
        return true;
    }

    void Vec3Member(const json& object, const std::string& at, std::string_view name, Vec3& out) {
        float v[3];
        if (Vector(object, at, name, v)) out = {v[0], v[1], v[2]};
    }

    // A single number fixes both ends. A pair may come in either order: [3, 1] becomes min 1 and
    // max 3.
    void Range(const json& object, const std::string& at, std::string_view name, FxRange& out, float least) {
        auto it = object.find(name);
        if (it == object.end()) return;
        FxRange range;
        if (it->is_number()) {
            range.min = range.max = it->get<float>();
        } else {
            float v[2];
            if (!Vector(object, at, name, v)) return;
            range = {std::min(v[0], v[1]), std::max(v[0], v[1])};
        }
        // Testing min is enough, because max is never smaller.
        if (range.min < least)
            return Fault(Join(at, name), "must not be below " + std::to_string(int(least)));
        out = range;
    }

    // A plain number becomes a single key, which FxCurve::At returns for every t. An empty list is
    // refused rather than being read as the constant 1.
    void Curve(const json& object, const std::string& at, std::string_view name, FxCurve& out) {
        auto it = object.find(name);
        if (it == object.end()) return;
        const std::string entry = Join(at, name);
        if (it->is_number()) {
            out.keys = {it->get<float>()};
            return;
        }
        if (!it->is_array() || it->empty())
            return Fault(entry, "expected a number or a list of numbers, found " + assets::Describe(*it));
        std::vector<float> keys(it->size());
        for (size_t i = 0; i < it->size(); ++i)
            if (!Float((*it)[i], entry + "[" + std::to_string(i) + "]", keys[i])) return;
        out.keys = std::move(keys);
    }

    // A value that is not text and text that does not parse end in the same fault, with out
    // unchanged.
    bool OneColor(const json& value, const std::string& at, Color& out) {
        const std::optional<Color> color =
            value.is_string() ? ParseHexColor(value.get<std::string>()) : std::nullopt;
        if (!color) {
            Fault(at, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + assets::Describe(value));
            return false;
        }
        out = *color;
        return true;
    }

    // Mirrors Curve: one colour gives a constant gradient, a list gives evenly spaced keys, and an
    // empty list is a fault. The keys replace the old ones only when every colour has parsed.
    void Gradient(const json& object, const std::string& at, std::string_view name, FxGradient& out) {
        auto it = object.find(name);
        if (it == object.end()) return;
        const std::string entry = Join(at, name);
        if (it->is_string()) {
            Color c;
            if (OneColor(*it, entry, c)) out.keys = {c};
            return;
        }
        if (!it->is_array() || it->empty())
            return Fault(entry, "expected a colour or a list of colours, found " + assets::Describe(*it));
        std::vector<Color> keys(it->size());
        for (size_t i = 0; i < it->size(); ++i)
            if (!OneColor((*it)[i], entry + "[" + std::to_string(i) + "]", keys[i])) return;
        out.keys = std::move(keys);
    }

    // E and N follow from the table passed in, so a new choice needs only a new row there. A value
    // of the wrong type and an unknown word both fall through to the fault, which names the
    // accepted words.
    template <class E, size_t N>
    void Choice(const json& object, const std::string& at, std::string_view name,
                const std::pair<std::string_view, E> (&choices)[N], E& out) {
        auto it = object.find(name);
        if (it == object.end()) return;
        if (it->is_string()) {
            const auto text = it->get<std::string>();
            for (const auto& [word, value] : choices)
                if (word == text) {
                    out = value;
                    return;
                }
        }
        std::string names;
        for (const auto& [word, value] : choices) names += (names.empty() ? "" : ", ") + std::string(word);
        Fault(Join(at, name), assets::Describe(*it) + " is none of " + names);
    }

    // Works like Choice, but the names come from the FxCell enumeration, walked from 0 up to
    // Count, so the message follows the enumeration without a second table.
    void Cell(const json& object, const std::string& at, FxCell& out) {
        auto it = object.find("cell");
        if (it == object.end()) return;
        if (it->is_string())
            if (auto cell = FindFxCell(it->get<std::string>())) {
                out = *cell;
                return;
            }
        std::string names;
        for (int i = 0; i < int(FxCell::Count); ++i)
            names += (i ? ", " : "") + std::string(FxCellName(FxCell(i)));
        Fault(Join(at, "cell"), assets::Describe(*it) + " is none of the atlas cells " + names);
    }

    // "burst" is the short form for one burst at time 0. "bursts" is read afterwards and replaces
    // it when both are present.
    void Bursts(const json& object, const std::string& at, EmitterDef& e) {
        if (auto it = object.find("burst"); it != object.end()) {
            if (!it->is_number_integer() || it->get<int64_t>() < 0)
                return Fault(Join(at, "burst"), "expected a count, found " + assets::Describe(*it));
            // Capped while still 64 bits wide, so a count of 5000000000 becomes 4000 instead of
            // being cut to some other int.
            e.bursts = {FxBurst{0, int(std::min<int64_t>(it->get<int64_t>(), kMaxParticlesPerEmitter))}};
        }
        auto it = object.find("bursts");
        if (it == object.end()) return;
        const std::string entry = Join(at, "bursts");
        if (!it->is_array())
            return Fault(entry, "expected a list of [time, count], found " + assets::Describe(*it));
        std::vector<FxBurst> bursts;
        for (size_t i = 0; i < it->size(); ++i) {
            const json& b = (*it)[i];
            const std::string place = entry + "[" + std::to_string(i) + "]";
            // The order of the tests matters: the array and its size come before the elements are
            // indexed, and each type test comes before get, which throws on a mismatched type.
            if (!b.is_array() || b.size() != 2 || !b[0].is_number() || b[0].get<float>() < 0 ||
                !b[1].is_number_integer() || b[1].get<int64_t>() < 0)
                return Fault(place, "expected [time, count], found " + assets::Describe(b));
            bursts.push_back(
                {b[0].get<float>(), int(std::min<int64_t>(b[1].get<int64_t>(), kMaxParticlesPerEmitter))});
        }
        // Bursts end up in time order however the file lists them: [0.5, 10], [0, 20] puts the
        // burst at 0 first. The stable sort keeps the file's order for equal times.
        std::stable_sort(bursts.begin(), bursts.end(),
                         [](const FxBurst& a, const FxBurst& b) { return a.time < b.time; });
        e.bursts = std::move(bursts);
    }

    // The effect's duration and loop must already be read, as they decide how many passes the
    // capacity has to cover.
    void ReadEmitter(const json& v, const std::string& at, EmitterDef& e, const EffectDef& effect) {
        Members(v, at, {"name",     "cell",    "delay",  "burst",   "bursts",    "rate",         "lifetime",
                        "shape",    "radius",  "length", "offset",  "direction", "cone",         "speed",
                        "radial",   "gravity", "drag",   "size",    "aspect",    "sizeOverLife", "color",
                        "rotation", "spin",    "facing", "stretch", "space"});
        Text(v, at, "name", e.name);
        Cell(v, at, e.cell);
        Number(v, at, "delay", e.delay, 0);
        Bursts(v, at, e);
        Curve(v, at, "rate", e.rate);
        Range(v, at, "lifetime", e.lifetime, 0);
        Choice(v, at, "shape", kShapes, e.shape);
        Number(v, at, "radius", e.radius, 0);
        Number(v, at, "length", e.length, 0);
        Vec3Member(v, at, "offset", e.offset);
        Vec3Member(v, at, "direction", e.direction);
        Number(v, at, "cone", e.cone, 0);
        Range(v, at, "speed", e.speed, -1e30f);
        Number(v, at, "radial", e.radial);
        Number(v, at, "gravity", e.gravity);
        Number(v, at, "drag", e.drag, 0);
        Range(v, at, "size", e.size, 0);
        Number(v, at, "aspect", e.aspect, 0);
        Curve(v, at, "sizeOverLife", e.sizeOverLife);
        Gradient(v, at, "color", e.color);
        Range(v, at, "rotation", e.rotation, -1e30f);
        Range(v, at, "spin", e.spin, -1e30f);
        Choice(v, at, "facing", kFacings, e.facing);
        Number(v, at, "stretch", e.stretch, 0);
        Choice(v, at, "space", kSpaces, e.space);
        // Compares the squared length, so a direction shorter than about 0.000001 counts as zero.
        if (e.direction.SqrMagnitude() < 1e-12f) Fault(Join(at, "direction"), "must not be zero");

        // Enough room for every particle that can be alive at once: each pass's bursts, as many
        // passes as one lifetime overlaps, and the steadiest rate over one lifetime.
        int burstTotal = 0;
        for (const FxBurst& b : e.bursts) burstTotal += b.count;
        const float longest = e.lifetime.max;
        // With a longest lifetime of 2.5 and a duration of 1, ceil gives 3 and the extra one makes
        // 4 passes. The duration test also prevents a division by zero, since the fault for a loop
        // without duration does not stop the reading.
        const int passes =
            effect.loop && effect.duration > 0 ? int(std::ceil(longest / effect.duration)) + 1 : 1;
        // The curve is linear between keys, so its highest value lies on a key. Negative keys
        // count as no emission.
        float peakRate = 0;
        for (float k : e.rate.keys) peakRate = std::max(peakRate, k);
        // For 20 burst particles, 4 passes, a peak rate of 10 and a lifetime of 2.5 this is 80 +
        // 25 + 2 = 107. Taking off 0.001 keeps a tiny float error above a whole number from adding
        // a particle. The sum is a double so that it can be capped before it is turned into an
        // int.
        const double wanted = double(burstTotal) * passes + std::ceil(double(peakRate) * longest - 1e-3) + 2;
        e.capacity = int(std::min<double>(wanted, kMaxParticlesPerEmitter));
    }

    void ReadTrail(const json& v, const std::string& at, TrailDef& t) {
        Members(v, at,
                {"name", "cell", "lifetime", "length", "straightLength", "width", "taper", "color", "offset",
                 "widthAxis", "minDistance"});
        Text(v, at, "name", t.name);
        Cell(v, at, t.cell);
        Number(v, at, "lifetime", t.lifetime, 0);
        Number(v, at, "length", t.length, 0);
        Number(v, at, "straightLength", t.straightLength, 0);
        Number(v, at, "width", t.width, 0);
        Curve(v, at, "taper", t.taper);
        Gradient(v, at, "color", t.color);
        Vec3Member(v, at, "offset", t.offset);
        Vec3Member(v, at, "widthAxis", t.widthAxis);
        Number(v, at, "minDistance", t.minDistance, 0);
        // Checked after both members are read, so their order in the file does not matter.
        if (t.straightLength > 0 && t.length <= 0) Fault(Join(at, "straightLength"), "needs a length");
        // Lifetime in steps, doubled for the headroom, plus two: a lifetime of 30 steps gives room
        // for 62 points.
        t.capacity = int(std::ceil(t.lifetime / kStepSeconds * kTrailPointsHeadroom)) + 2;
    }

    void ReadBeam(const json& v, const std::string& at, BeamDef& b) {
        Members(v, at, {"name", "cell", "width", "widthOverTime", "color", "tile", "scroll"});
        Text(v, at, "name", b.name);
        Cell(v, at, b.cell);
        Number(v, at, "width", b.width, 0);
        Curve(v, at, "widthOverTime", b.widthOverTime);
        Gradient(v, at, "color", b.color);
        Number(v, at, "tile", b.tile, 0);
        Number(v, at, "scroll", b.scroll);
        // Number's limit still lets 0 through, so a tile of exactly 0 has to be refused here.
        if (b.tile <= 0) Fault(Join(at, "tile"), "must be above 0");
    }

    void ReadDecal(const json& v, const std::string& at, DecalDef& d) {
        Members(v, at,
                {"name", "cell", "size", "sizeOverTime", "color", "offset", "rotation", "spin", "delay",
                 "lifetime", "through"});
        Text(v, at, "name", d.name);
        Cell(v, at, d.cell);
        // One number makes a square decal. Anything else goes to Vector, which ignores a missing
        // size and reports a malformed one.
        if (auto it = v.find("size"); it != v.end() && it->is_number()) {
            d.size = {it->get<float>(), it->get<float>()};
        } else {
            float size[2];
            if (Vector(v, at, "size", size)) d.size = {size[0], size[1]};
        }
        Curve(v, at, "sizeOverTime", d.sizeOverTime);
        Gradient(v, at, "color", d.color);
        Vec3Member(v, at, "offset", d.offset);
        Number(v, at, "rotation", d.rotation);
        Number(v, at, "spin", d.spin);
        Number(v, at, "delay", d.delay, 0);
        Number(v, at, "lifetime", d.lifetime, 0);
        Number(v, at, "through", d.through, 0);
        // Number has already refused values below 0, so this closes the range to 0 to 1.
        if (d.through > 1) Fault(Join(at, "through"), "must not be above 1");
    }

    std::string source_;
    int faults_ = 0;
};

// Lists merged by the names of their entries.
const char* EffectListKey(std::string_view member) {
    // Only the member name decides, so a list under another name, such as an emitter's "bursts",
    // gets null.
    const bool named = member == "emitters" || member == "trails" || member == "beams" || member == "decals";
    return named ? "name" : nullptr;
}

// Parses one file and folds its bases into out. False means the reason has been logged or the text
// did not parse, and out must then not be used.
bool ReadMerged(const ResourceFile& file, Resources& resources, int depth, json& out) {
    if (!assets::ParseJsonText(file.text, file.name, out)) return false;
    if (!out.is_object()) return true;  // The reader reports it.
    auto base = out.find("base");
    if (base == out.end()) return true;
    if (!base->is_string()) {
        log::Error("{}: base: expected a resource path, found {}", file.name, assets::Describe(*base));
        return false;
    }
    const std::string path = base->get<std::string>();
    // The path test catches a file that names itself. A longer circle, such as A on B on A, is
    // caught only when the depth runs out.
    if (depth >= kMaxBaseDepth || path == file.path) {
        log::Error("{}: base: \"{}\" leads back to itself", file.name, path);
        return false;
    }
    ResourceFile baseFile;
    if (!resources.ReadFile(path, EffectDef::kResourceKind, EffectDef::kResourceExtensions, baseFile)) {
        log::Error("{}: base: cannot read \"{}\"", file.name, path);
        return false;
    }
    json baseDocument;
    // The base resolves its own base first, so merging starts at the far end: for A on B on C, B
    // is merged with C, and A with that result.
    if (!ReadMerged(baseFile, resources, depth + 1, baseDocument)) return false;
    // Already followed at this point, so it is removed to keep the reference out of the merged
    // document.
    out.erase("base");
    out = assets::MergeJson(baseDocument, out, &EffectListKey);
    return true;
}

// Source only labels the log messages. The definition is handed over only after a reading with no
// faults; otherwise it is freed here and the caller gets null.
std::unique_ptr<EffectDef> Build(const json& document, std::string_view source) {
    auto effect = std::make_unique<EffectDef>();
    EffectReader reader(source);
    reader.Read(document, *effect);
    if (reader.Faults() > 0) return nullptr;
    return effect;
}

}  // namespace

std::unique_ptr<EffectDef> EffectDef::ReadResource(const ResourceFile& file, Resources& resources) {
    json document;
    if (!ReadMerged(file, resources, 0, document)) return nullptr;
    // Faults are logged under the name of the file asked for, even when the bad value came from
    // one of its bases.
    return Build(document, file.name);
}

std::unique_ptr<EffectDef> ReadEffectDef(std::string_view text, std::string_view source) {
    json document;
    if (!assets::ParseJsonText(text, source, document)) return nullptr;
    // There is no Resources object here to read a base with, so it is refused up front. A document
    // that is not an object passes this test and is reported by the reader.
    if (document.is_object() && document.contains("base")) {
        log::Error("{}: base: only effect files may have a base", source);
        return nullptr;
    }
    return Build(document, source);
}

}  // namespace engine
