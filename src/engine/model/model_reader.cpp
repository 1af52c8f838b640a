/*
 * Builds a ModelDescription from a model file's JSON text. ReadModelText parses the text, merges
 * it over its base where it names one, and hands the result to a ModelParser, which fills the
 * description member by member and reports faults to a shared JsonChecker. Order matters there:
 * recolouring pairs, bones and bind points are read before the parts that look them up. Reading
 * carries on past a fault in one member so that one run can report several, and the count decides
 * at the end. The lookups on ModelDescription number the bones first and then the bind points that
 * carry parts.
 */
#include "engine/model/model_reader.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <map>

#include "engine/assets/json_reader.h"
#include "engine/model/model_json.h"

namespace engine {

using json = nlohmann::json;
using model::JsonChecker;

namespace {

constexpr model::NamedValue<PartShape> kShapes[] = {
    {"ball", PartShape::Ball},   {"box", PartShape::Box},   {"limb", PartShape::Limb},
    {"lathe", PartShape::Lathe}, {"ring", PartShape::Ring}, {"plate", PartShape::Plate},
    {"rock", PartShape::Rock},   {"spot", PartShape::Spot}, {"eye", PartShape::Eye},
};

constexpr std::string_view kBodyBone = "body";

// ---- Merging a file over its base ----

// Parts with an id merge into the base's part of that id; others are added.
const char* ModelListKey(std::string_view member) { return member == "parts" ? "id" : nullptr; }

// ---- Reading ----

class ModelParser {
public:
    ModelParser(JsonChecker& check, ModelDescription& out) : check_(check), out_(out) {}

    void Read(const json& document) {
        check_.OnlyKnown(
            document, "",
            {"base", "bones", "bindPoints", "lean", "scale", "detail", "motion", "clips", "states",
             "transitions", "parameters", "events", "defaultState", "parts", "recolor"});
        if (auto it = document.find("recolor"); it != document.end()) ReadRecolor(*it);
        if (auto it = document.find("lean"); it != document.end()) check_.Number(*it, "lean", out_.lean);
        if (auto it = document.find("scale"); it != document.end()) {
            if (check_.Number(*it, "scale", out_.scale) && out_.scale <= 0)
                check_.Fault("scale", "must be above 0");
        }
        if (auto it = document.find("detail"); it != document.end()) {
            if (check_.Number(*it, "detail", out_.detail) && out_.detail <= 0) {
                check_.Fault("detail", "must be above 0");
            }
        }
        if (auto it = document.find("motion"); it != document.end()) check_.Text(*it, "motion", out_.motion);
        if (auto it = document.find("defaultState"); it != document.end()) {
            check_.Text(*it, "defaultState", out_.defaultState);
        }
        ReadBones(document);
        ReadBindPoints(document);
        ReadEvents(document);
        // These four are passed on as JSON text, with no check of their contents here. The
        // contains test is needed since operator[] on a const json must not be given a missing
        // key. With none of the four present the text is "{}".
        json extra = json::object();
        for (const char* key : {"clips", "states", "transitions", "parameters"}) {
            if (document.contains(key)) extra[key] = document[key];
        }
        out_.motionExtra = extra.dump();
        ReadParts(document);
    }

private:
    void ReadRecolor(const json& value) {
        if (!check_.Object(value, "recolor", "an object of \"#from\": \"#to\"")) return;
        for (const auto& [from, to] : value.items()) {
            const std::optional<Color> a = ParseHexColor(from);
            if (!a) {
                check_.Fault("recolor", "\"" + from + "\" is not a colour");
                continue;
            }
            Color b;
            if (check_.Colour(to, "recolor." + from, b)) recolor_.emplace_back(*a, b);
        }
    }

    // Takes the first pair that matches and stops, so pairs don't chain: with A to B and B to C, a
    // part in A becomes B. Comparing the hex texts rounds both colours to bytes and includes
    // alpha, so an opaque "#ff86d0" doesn't match the same colour written with alpha 80.
    Color Recoloured(Color c) const {
        for (const auto& [from, to] : recolor_) {
            if (model::ColourText(from) == model::ColourText(c)) return to;
        }
        return c;
    }

    void ReadBones(const json& document) {
        // Added ahead of the tests below, so `bones` is never empty after this call; PartBoneName
        // and ModelRenderer::Load take its front without asking.
        out_.bones.push_back({std::string(kBodyBone), Vec3::Zero()});
        auto it = document.find("bones");
        if (it == document.end()) return;
        if (!check_.Object(*it, "bones", "an object of bone name: [x, y, z]")) return;
        // The JSON library keeps an object's members sorted by key, so bones get their indices in
        // name order, whatever their order in the file: "head" written before "armL" still comes
        // after it.
        for (const auto& [name, pivot] : it->items()) {
            ModelBone bone{name, Vec3::Zero()};
            if (name == kBodyBone) {
                check_.Fault("bones", "\"body\" is the model's own bone, at the origin");
                continue;
            }
            if (check_.Vector(pivot, "bones." + name, bone.pivot)) out_.bones.push_back(bone);
        }
    }

    // Takes both forms of a bind point: a bare position, which leaves `bone` empty and so hangs
    // the point on the model itself, or an object that may name a bone. Needs ReadBones to have
    // run.
    void ReadBindPoints(const json& document) {
        auto it = document.find("bindPoints");
        if (it == document.end()) return;
        if (!check_.Object(*it, "bindPoints")) return;
        for (const auto& [name, value] : it->items()) {
            const std::string entry = "bindPoints." + name;
            BindPoint point{name, "", Vec3::Zero()};
            if (value.is_array()) {
                check_.Vector(value, entry, point.position);
            } else if (value.is_object()) {
                check_.OnlyKnown(value, entry, {"bone", "position"});
                if (value.contains("bone")) check_.Text(value["bone"], entry + ".bone", point.bone);
                if (value.contains("position"))
                    check_.Vector(value["position"], entry + ".position", point.position);
            } else {
                check_.Fault(entry, "expected [x, y, z] or {\"bone\", \"position\"}, found " +
                                        assets::Describe(value));
                continue;
            }
            // A point with an unknown bone is still stored after its fault, so parts that ride on
            // it don't draw a second fault from Carrier.
            if (!point.bone.empty() && out_.FindBone(point.bone) < 0) {
                check_.Fault(entry + ".bone", "bone \"" + point.bone + "\" does not exist");
            }
            out_.bindPoints.push_back(point);
        }
    }

    void ReadEvents(const json& document) {
        auto it = document.find("events");
        if (it == document.end()) return;
        if (!check_.Object(*it, "events", "an object of clip name: [[time, name], ...]")) return;
        for (const auto& [clip, marks] : it->items()) {
            if (!marks.is_array()) {
                check_.Fault("events." + clip,
                             "expected a list of [time, name], found " + assets::Describe(marks));
                continue;
            }
            for (size_t i = 0; i < marks.size(); ++i) {
                const std::string entry = fmt::format("events.{}[{}]", clip, i);
                const json& mark = marks[i];
                if (!mark.is_array() || mark.size() < 2 || mark.size() > 3) {
                    check_.Fault(entry, "expected [time, name] or [time, name, text], found " +
                                            assets::Describe(mark));
                    continue;
                }
                ModelEventMark event{clip, 0, "", ""};
                bool good = check_.Number(mark[0], entry, event.time);
                // The read stands left of && so that it runs even when an earlier one failed; a
                // mark such as ["x", 5] then reports both of its members.
                good = check_.Text(mark[1], entry, event.functionName) && good;
                if (mark.size() == 3) good = check_.Text(mark[2], entry, event.stringParameter) && good;
                if (good) out_.events.push_back(event);
            }
        }
    }

    // Works in two passes. `on` may name a part further down the list, so it can only be looked up
    // once all parts are read.
    void ReadParts(const json& document) {
        auto it = document.find("parts");
        if (it == document.end()) {
            check_.Fault("", "a model needs \"parts\"");
            return;
        }
        if (!it->is_array()) {
            check_.Fault("parts", "expected a list, found " + assets::Describe(*it));
            return;
        }
        for (size_t i = 0; i < it->size(); ++i) ReadPart((*it)[i], i);
        // Spots and eyes need a solid part to wrap onto.
        for (size_t i = 0; i < out_.parts.size(); ++i) {
            // Index i serves both lists, since ReadPart adds to out_.parts and entries_ together.
            // A part that was turned down is in neither, so a spot wrapped onto it is reported
            // here too.
            const ModelPart& part = out_.parts[i];
            if (part.shape != PartShape::Spot && part.shape != PartShape::Eye) continue;
            bool found = false;
            for (const ModelPart& other : out_.parts) {
                found = found || (other.id == part.on && other.shape != PartShape::Spot &&
                                  other.shape != PartShape::Eye);
            }
            if (!found) check_.Fault(entries_[i] + ".on", "no solid part has the id \"" + part.on + "\"");
        }
    }

    // Reads one member of `parts` and stores it only if no fault turns up after faultsBefore is
    // taken. Without a known shape it gives up at once, since the checks in CheckShape depend on
    // it.
    void ReadPart(const json& value, size_t index) {
        std::string entry = fmt::format("parts[{}]", index);
        if (!check_.Object(value, entry)) return;
        if (auto id = value.find("id"); id != value.end() && id->is_string()) {
            entry += " (\"" + id->get<std::string>() + "\")";
        }
        ModelPart part;
        if (!value.contains("shape")) {
            check_.Fault(entry, "needs a \"shape\"");
            return;
        }
        if (!check_.Choice(value["shape"], entry + ".shape", "shape", kShapes, part.shape)) return;
        check_.OnlyKnown(
            value, entry,
            {"shape",       "id",     "position", "rotation",  "size",      "radius",    "color",
             "colorBottom", "points", "bone",     "mirror",    "around",    "axis",      "gloss",
             "glow",        "facet",  "ink",      "on",        "direction", "cut",       "iris",
             "white",       "layer",  "soft",     "symmetric", "sides",     "thickness", "bevel"});
        // Taken after OnlyKnown, so an unknown member fails the file but doesn't keep the part out
        // of the list; spots that wrap onto the part then don't report it as absent.
        const int faultsBefore = check_.Faults();
        auto member = [&](const char* name) -> const json* {
            auto found = value.find(name);
            return found == value.end() ? nullptr : &*found;
        };
        auto where = [&](const char* name) { return entry + "." + name; };

        if (auto* v = member("id")) check_.Text(*v, where("id"), part.id);
        if (auto* v = member("position")) check_.Vector(*v, where("position"), part.position);
        if (auto* v = member("rotation")) check_.Vector(*v, where("rotation"), part.rotation);
        ReadSize(member("size"), where("size"), part);
        ReadRadius(member("radius"), where("radius"), part);
        if (auto* v = member("color")) {
            check_.Colour(*v, where("color"), part.color);
        } else {
            check_.Fault(entry, "needs a \"color\"");
        }
        // Has to stand between the two reads: a part without colorBottom gets one plain colour.
        // The copy is made before recolouring, which matters for a swap: with A to B and B to A, a
        // part in A ends as B at both ends, whereas copying the recoloured B would turn the bottom
        // back to A.
        part.colorBottom = part.color;
        if (auto* v = member("colorBottom")) check_.Colour(*v, where("colorBottom"), part.colorBottom);
        if (auto* v = member("points")) ReadPoints(*v, where("points"), part);
        if (auto* v = member("bone")) {
            // Carrier does more than test: naming a bind point here marks it as carrying parts,
            // which gives it a bone index in FindPartBone.
            if (check_.Text(*v, where("bone"), part.bone) && !part.bone.empty() && !Carrier(part.bone)) {
                check_.Fault(where("bone"), "no bone or bind point \"" + part.bone + "\"");
            }
        }
        if (auto* v = member("mirror")) check_.Flag(*v, where("mirror"), part.mirror);
        // A mirrored part needs a place on the other side as well: one on "armL" also asks for
        // "armR", and that call marks a bind point of this name as a carrier too. A name without a
        // side mirrors to itself and passes.
        if (part.mirror && !part.bone.empty() && !Carrier(MirrorBoneName(part.bone))) {
            check_.Fault(where("bone"), "no mirror bone or bind point \"" + MirrorBoneName(part.bone) + "\"");
        }
        if (auto* v = member("around")) {
            if (check_.Integer(*v, where("around"), part.around) && (part.around < 1 || part.around > 64)) {
                check_.Fault(where("around"), "must be 1 to 64");
            }
        }
        if (auto* v = member("axis")) {
            std::string axis;
            if (check_.Text(*v, where("axis"), axis)) {
                if (axis == "x" || axis == "y" || axis == "z") {
                    part.axis = axis[0];
                } else {
                    check_.Fault(where("axis"), "expected \"x\", \"y\" or \"z\"");
                }
            }
        }
        if (auto* v = member("gloss")) check_.Number(*v, where("gloss"), part.gloss);
        if (auto* v = member("glow")) check_.Number(*v, where("glow"), part.glow);
        if (auto* v = member("facet")) check_.Flag(*v, where("facet"), part.facet);
        if (auto* v = member("ink")) check_.Number(*v, where("ink"), part.ink);
        if (auto* v = member("on")) check_.Text(*v, where("on"), part.on);
        if (auto* v = member("direction")) check_.Vector(*v, where("direction"), part.direction, 2);
        if (auto* v = member("cut")) {
            Vec3 cut;
            if (check_.Vector(*v, where("cut"), cut, 2)) {
                part.hasCut = true;
                part.cut = {cut.x, cut.y};
            }
        }
        if (auto* v = member("iris")) check_.Number(*v, where("iris"), part.iris);
        if (auto* v = member("white")) check_.Colour(*v, where("white"), part.white);
        if (auto* v = member("layer")) check_.Integer(*v, where("layer"), part.layer);
        if (auto* v = member("soft")) check_.Flag(*v, where("soft"), part.soft);
        if (auto* v = member("symmetric")) check_.Flag(*v, where("symmetric"), part.symmetric);
        if (auto* v = member("sides")) {
            if (check_.Integer(*v, where("sides"), part.sides) && (part.sides < 3 || part.sides > 128)) {
                check_.Fault(where("sides"), "must be 3 to 128");
            }
        }
        if (auto* v = member("thickness")) check_.Number(*v, where("thickness"), part.thickness);
        if (auto* v = member("bevel")) check_.Number(*v, where("bevel"), part.bevel);
        CheckShape(part, entry, value);
        if (check_.Faults() != faultsBefore) return;
        part.color = Recoloured(part.color);
        part.colorBottom = Recoloured(part.colorBottom);
        part.white = Recoloured(part.white);
        out_.parts.push_back(std::move(part));
        entries_.push_back(entry);
    }

    /// True when `name` is a bone, or a bind point, which then carries parts.
    bool Carrier(const std::string& name) {
        // Bones win over bind points of the same name, and the point is then left unmarked;
        // FindPartBone searches in the same order.
        if (out_.FindBone(name) >= 0) return true;
        for (BindPoint& point : out_.bindPoints) {
            if (point.name != name) continue;
            point.carriesParts = true;
            return true;
        }
        return false;
    }

    // Accepts one number for all three axes, or a list of two or three. With two, depth follows
    // width: [0.6, 0.5] becomes (0.6, 0.5, 0.6). Without a size the part keeps the one it started
    // with.
    void ReadSize(const json* value, const std::string& entry, ModelPart& part) {
        if (!value) return;
        if (value->is_number()) {
            float s = 1;
            if (check_.Number(*value, entry, s)) part.size = {s, s, s};
            return;
        }
        Vec3 size = part.size;
        if (!check_.Vector(*value, entry, size, 2)) return;
        if (value->size() == 2) size.z = size.x;
        part.size = size;
    }

    // A single number and a list both end up as a list: 0.1 and [0.1] give the same result. How
    // many radii a shape takes is left to CheckShape.
    void ReadRadius(const json* value, const std::string& entry, ModelPart& part) {
        if (!value) return;
        if (value->is_number()) {
            float r = 0;
            if (check_.Number(*value, entry, r)) part.radius = {r};
            return;
        }
        if (!value->is_array() || value->empty() || value->size() > 3) {
            check_.Fault(entry, "expected a number or a list of 1 to 3, found " + assets::Describe(*value));
            return;
        }
        part.radius.clear();
        for (size_t i = 0; i < value->size(); ++i) {
            float r = 0;
            if (check_.Number((*value)[i], fmt::format("{}[{}]", entry, i), r)) part.radius.push_back(r);
        }
    }

    void ReadPoints(const json& value, const std::string& entry, ModelPart& part) {
        if (!value.is_array()) {
            check_.Fault(entry, "expected a list of points, found " + assets::Describe(value));
            return;
        }
        for (size_t i = 0; i < value.size(); ++i) {
            Vec3 point;
            if (check_.Vector(value[i], fmt::format("{}[{}]", entry, i), point, 2))
                part.points.push_back(point);
        }
    }

    void CheckShape(const ModelPart& part, const std::string& entry, const json& value) {
        auto need = [&](bool ok, std::string_view reason) {
            if (!ok) check_.Fault(entry, reason);
        };
        // Counts the points as written, not those in part.points: when one of three limb points is
        // ill-typed, ReadPoints has already reported it and the count stays 3, so no misleading
        // second fault follows.
        const size_t points =
            value.contains("points") && value["points"].is_array() ? value["points"].size() : 0;
        switch (part.shape) {
            case PartShape::Ball:
            case PartShape::Rock:
                need(part.size.x > 0 && part.size.y > 0 && part.size.z > 0, "size must be above 0");
                break;
            case PartShape::Box:
                need(part.size.x > 0 && part.size.y > 0 && part.size.z > 0, "size must be above 0");
                need(part.radius.size() <= 1, "a box's radius is one number, its corner radius");
                break;
            case PartShape::Limb:
                need(points == 2 || points == 3, "a limb needs 2 or 3 points");
                need(!part.radius.empty(), "a limb needs a radius (one, or one per point)");
                break;
            case PartShape::Lathe:
                need(points >= 2, "a lathe needs at least 2 profile points [radius, height]");
                break;
            case PartShape::Ring:
                need(part.radius.size() == 2, "a ring needs radius [ring, tube]");
                break;
            case PartShape::Plate:
                need(points >= (part.symmetric ? 2u : 3u), "a plate needs an outline of at least 3 points");
                break;
            case PartShape::Spot:
            case PartShape::Eye:
                need(!part.on.empty(), "needs \"on\": the id of the part it wraps onto");
                need(value.contains("direction"), "needs a \"direction\" [yaw, pitch]");
                need(points == 0 || points >= 3, "a spot's outline needs at least 3 points");
                break;
        }
        // A box may have sharp corners; every other radius has a size.
        for (float r : part.radius)
            need(r > 0 || (part.shape == PartShape::Box && r == 0), "radius must be above 0");
    }

    JsonChecker& check_;
    ModelDescription& out_;
    std::vector<std::pair<Color, Color>> recolor_;
    // entries_[i] is the name used in messages for out_.parts[i]; the two must grow together.
    std::vector<std::string> entries_;
};

}  // namespace

int ModelDescription::FindBone(std::string_view boneName) const {
    const std::string_view name = boneName.empty() ? kBodyBone : boneName;
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Bind points that carry parts are numbered on from the bones, in list order. With 3 bones and
// points A, B and C, of which B and C carry parts, B is 3 and C is 4. ModelRenderer::Load fills
// bones_ in this same order, so a change here must be made there and in PartBoneName.
int ModelDescription::FindPartBone(std::string_view name) const {
    if (const int bone = FindBone(name); bone >= 0) return bone;
    int index = static_cast<int>(bones.size());
    for (const BindPoint& point : bindPoints) {
        if (!point.carriesParts) continue;
        if (point.name == name) return index;
        ++index;
    }
    return -1;
}

// The reverse of FindPartBone: `carrier` counts up over the carrying points until it meets the
// index. An index beyond them, or below 0, gives the first bone's name, so `bones` must not be
// empty. The reference points into the description and lasts no longer than its lists stay
// unchanged.
const std::string& ModelDescription::PartBoneName(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < bones.size())
        return bones[static_cast<size_t>(index)].name;
    int carrier = static_cast<int>(bones.size());
    for (const BindPoint& point : bindPoints) {
        if (!point.carriesParts) continue;
        if (carrier++ == index) return point.name;
    }
    return bones.front().name;
}

// The ends are matched by case, so "tail" is untouched while "armL" gives "armR" and "HandLeft"
// gives "HandRight". Applying it twice gives the first name back.
std::string MirrorBoneName(std::string_view bone) {
    std::string name(bone);
    if (name.ends_with("Left")) return name.substr(0, name.size() - 4) + "Right";
    if (name.ends_with("Right")) return name.substr(0, name.size() - 5) + "Left";
    if (name.ends_with('L')) return name.substr(0, name.size() - 1) + "R";
    if (name.ends_with('R')) return name.substr(0, name.size() - 1) + "L";
    // A bone's mirror may also sit inside the name, as in "legFL" and "legFR": taken above.
    return name;
}

// Fails early where going on makes no sense: unparsable text, a top level that isn't an object or
// a base that can't be had. After that, faults gather in `check`. On false, `out` may be partly
// filled and must not be used; mergedText is written only on success.
bool ReadModelText(std::string_view text, std::string_view source, const ModelBaseSource& bases,
                   ModelDescription& out, std::string& mergedText) {
    json document;
    if (!assets::ParseJsonText(text, source, document)) return false;
    JsonChecker check(source);
    if (!check.Object(document, "")) return false;
    if (auto it = document.find("base"); it != document.end()) {
        std::string basePath;
        if (!check.Text(*it, "base", basePath)) return false;
        // Only one level is resolved here: the text from `bases` is expected to be merged over its
        // own base already. An empty function counts as a base that can't be loaded.
        const std::string* baseText = bases ? bases(basePath) : nullptr;
        json base;
        if (!baseText) {
            check.Fault("base", "\"" + basePath + "\" could not be loaded");
            return false;
        }
        if (!assets::ParseJsonText(*baseText, source, base)) return false;
        document.erase("base");
        document = assets::MergeJson(base, document, &ModelListKey);
    }
    ModelParser parser(check, out);
    parser.Read(document);
    if (check.Faults() > 0) return false;
    // ReadBones adds "body" to the list itself, so a file may name 7 bones at most.
    if (out.bones.size() > 8) {
        check.Fault("bones",
                    fmt::format("a model has at most 8 bones with \"body\", this one {}", out.bones.size()));
        return false;
    }
    document.erase("base");
    // Written from the merged JSON and not from `out`, so it holds the colours as the files wrote
    // them; the `recolor` of a file that inherits this one must name those, not the recoloured
    // ones.
    mergedText = document.dump();
    return true;
}

}  // namespace engine
