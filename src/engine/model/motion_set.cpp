/*
 * Turns motion JSON into an AnimatorController, then layers one model's additions over a copy of
 * it. ReadMotionText parses the text and passes the document to a MotionReader, which fills the
 * controller section by section and reports faults to a shared JsonChecker; the fault count
 * decides the result. One reader serves two uses: a bone list to fill marks a whole set, while
 * null marks a model's extra text. ReadResource builds the set from a file, and ControllerFor
 * later merges a model into it. Both also run the controller's Problems() before handing anything
 * out, and return null on failure.
 */
#include "engine/model/motion_set.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/model/model_description.h"
#include "engine/model/model_json.h"

namespace engine {

using json = nlohmann::json;
using model::JsonChecker;

namespace {

// Channel names as written after the last dot of a key entry. The shorthand "scale" is absent
// because it stands for three channels; ReadKeys expands it.
constexpr model::NamedValue<BoneChannel> kChannels[] = {
    {"posX", BoneChannel::PositionX}, {"posY", BoneChannel::PositionY}, {"posZ", BoneChannel::PositionZ},
    {"rotX", BoneChannel::RotationX}, {"rotY", BoneChannel::RotationY}, {"rotZ", BoneChannel::RotationZ},
    {"scaleX", BoneChannel::ScaleX},  {"scaleY", BoneChannel::ScaleY},  {"scaleZ", BoneChannel::ScaleZ},
};

constexpr model::NamedValue<AnimatorParameterType> kParameterTypes[] = {
    {"float", AnimatorParameterType::Float},
    {"int", AnimatorParameterType::Int},
    {"bool", AnimatorParameterType::Bool},
    {"trigger", AnimatorParameterType::Trigger},
};

// Symbols that ReadCondition looks for inside a condition's text. The first row found wins, and
// text with none of them is read as a plain or negated name.
constexpr struct {
    std::string_view symbol;
    AnimatorConditionMode mode;
} kComparisons[] = {
    {"==", AnimatorConditionMode::Equals},
    {"!=", AnimatorConditionMode::NotEqual},
    {">", AnimatorConditionMode::Greater},
    {"<", AnimatorConditionMode::Less},
};

// ReadBones puts this name at the head of a set's bone list, so clips may move it without the file
// listing it.
constexpr std::string_view kBodyBone = "body";

// Strips spaces and tabs from both ends: "  Speed " has start 2 and end 6, giving the 5 characters
// "Speed". Blank text gives an empty string, which callers use to detect a missing name or number.
std::string Trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(start, end - start + 1));
}

// Fills a controller from one parsed document. It keeps going after a fault so that one load
// reports as many mistakes as possible, which means the controller may be partly filled when
// faults were counted.
class MotionReader {
public:
    // Holds references and a plain pointer, so the checker, controller and bone list must outlive
    // the reader. A null `bones` switches off the bone check in ReadKeys.
    MotionReader(JsonChecker& check, AnimatorController& out, std::vector<std::string>* bones)
        : check_(check), out_(out), bones_(bones) {}

    // Sections are merged into what the controller already holds. Top-level names are checked and
    // "bones" is read for a set only; a model's extra text skips both.
    void Read(const json& document, bool isSet) {
        if (isSet) {
            check_.OnlyKnown(document, "",
                             {"bones", "parameters", "clips", "states", "transitions", "default"});
            // Must come before the clips, because ReadKeys looks up the bone of each curve in the
            // list filled here.
            ReadBones(document);
        }
        if (auto it = document.find("parameters"); it != document.end()) ReadParameters(*it);
        if (auto it = document.find("clips"); it != document.end()) ReadClips(*it);
        if (auto it = document.find("states"); it != document.end()) ReadStates(*it);
        if (auto it = document.find("transitions"); it != document.end()) ReadTransitions(*it);
        if (auto it = document.find("default"); it != document.end())
            check_.Text(*it, "default", out_.defaultState);
    }

private:
    void ReadBones(const json& document) {
        if (!bones_) return;
        // Replaces whatever the caller's list held. A set without "bones" ends up with "body"
        // alone.
        bones_->assign(1, std::string(kBodyBone));
        auto it = document.find("bones");
        if (it == document.end()) return;
        if (!it->is_array()) {
            check_.Fault("bones", "expected a list of bone names, found " + assets::Describe(*it));
            return;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            std::string name;
            if (check_.Text((*it)[i], fmt::format("bones[{}]", i), name)) bones_->push_back(name);
        }
    }

    void ReadParameters(const json& value) {
        if (!check_.Object(value, "parameters", "an object of name: type")) return;
        // nlohmann::json keeps object keys sorted, so parameters arrive in name order, not file
        // order; the same goes for clips, key channels and states. Transitions are a list and keep
        // the file's order.
        for (const auto& [name, type] : value.items()) {
            AnimatorParameter parameter;
            if (!check_.Choice(type, "parameters." + name, "type", kParameterTypes, parameter.type)) continue;
            parameter.name = name;
            // A model that declares a parameter the set already has replaces its type here instead
            // of adding a second one.
            Replace(out_.parameters, std::move(parameter));
        }
    }

    void ReadClips(const json& value) {
        if (!check_.Object(value, "clips", "an object of clip name: clip")) return;
        for (const auto& [name, body] : value.items()) {
            const std::string entry = "clips." + name;
            if (!check_.Object(body, entry)) continue;
            check_.OnlyKnown(body, entry, {"length", "loop", "keys", "events"});
            AnimationClip clip;
            clip.name = name;
            // The length has to be read before the keys, since ReadKeys compares key times with
            // clip.length.
            if (!body.contains("length")) {
                check_.Fault(entry, "needs a \"length\" in seconds");
            } else if (check_.Number(body["length"], entry + ".length", clip.length) && clip.length <= 0) {
                check_.Fault(entry + ".length", "must be above 0");
            }
            if (body.contains("loop")) check_.Flag(body["loop"], entry + ".loop", clip.loop);
            if (body.contains("keys")) ReadKeys(body["keys"], entry + ".keys", clip);
            if (body.contains("events")) ReadClipEvents(body["events"], entry + ".events", clip);
            // A model's clip takes the place of the set's clip of the same name as a whole, curves
            // and events included; nothing is merged.
            Replace(out_.clips, clip);
            // Every clip is a state of its own name unless a state of that name exists already.
            if (!out_.FindState(name)) out_.states.push_back({name, name, 1.0f, {}});
        }
    }

    // Reads curves from flat lists: "armR.rotX": [0, 0, 0.3, -100, 0.7, 0] becomes three keys on
    // one channel. A faulty entry is dropped whole, and reading goes on with the next.
    void ReadKeys(const json& value, const std::string& entry, AnimationClip& clip) {
        if (!check_.Object(value, entry, "an object of \"bone.channel\": [time, value, ...]")) return;
        for (const auto& [channelName, keys] : value.items()) {
            const std::string where = fmt::format("{}.{}", entry, channelName);
            // Splitting at the last dot lets a bone name contain dots itself. A leading dot would
            // leave the bone nameless, so it is refused.
            const size_t dot = channelName.rfind('.');
            if (dot == std::string::npos || dot == 0) {
                check_.Fault(where, "expected \"bone.channel\", e.g. \"armL.rotX\"");
                continue;
            }
            const std::string bone = channelName.substr(0, dot);
            const std::string axis = channelName.substr(dot + 1);
            std::vector<BoneChannel> channels;
            // One list of keys feeds three curves here, so a uniform scale need not be written
            // three times.
            if (axis == "scale") {
                channels = {BoneChannel::ScaleX, BoneChannel::ScaleY, BoneChannel::ScaleZ};
            } else {
                for (const auto& row : kChannels) {
                    if (row.name == axis) channels.push_back(row.value);
                }
            }
            if (channels.empty()) {
                check_.Fault(where, "unknown channel \"" + axis + "\" (posX..Z, rotX..Z, scaleX..Z, scale)");
                continue;
            }
            if (!keys.is_array() || keys.size() < 2 || keys.size() % 2 != 0) {
                check_.Fault(where,
                             "expected [time, value, time, value, ...], found " + assets::Describe(keys));
                continue;
            }
            AnimationCurve curve;
            float lastTime = -1;
            bool good = true;
            for (size_t i = 0; i + 1 < keys.size(); i += 2) {
                float time = 0, v = 0;
                // The check stands left of `&& good` so that it still runs after an earlier
                // failure; swapped round, later bad numbers in the list would go unreported.
                good = check_.Number(keys[i], fmt::format("{}[{}]", where, i), time) && good;
                good = check_.Number(keys[i + 1], fmt::format("{}[{}]", where, i + 1), v) && good;
                // Once `good` is false the time checks are skipped, so a curve reports at most one
                // fault about order or length.
                if (good && time < lastTime) {
                    check_.Fault(where, fmt::format("key times must rise, {} follows {}", time, lastTime));
                    good = false;
                }
                // The small allowance keeps a key meant for the very end from being refused over
                // rounding. With length 1.2, a key at 1.2 passes and one at 1.3 does not.
                if (good && time > clip.length + 1e-4f) {
                    check_.Fault(where,
                                 fmt::format("key at {} lies past the clip's length {}", time, clip.length));
                    good = false;
                }
                lastTime = time;
                if (good) curve.AddKey(time, v);
            }
            if (!good) continue;
            // Tangents wait until the keys are all in, because the last key is known only from the
            // final count. With keys at 0, 0.6 and 1.2, only the middle one is smoothed.
            for (int k = 0; k < curve.KeyCount(); ++k) {
                // Ends come to rest, so that loops join and one-shots settle.
                if (k == 0 || k + 1 == curve.KeyCount()) {
                    curve.SetFlatTangents(k);
                } else {
                    curve.SetSmoothTangents(k);
                }
            }
            for (BoneChannel channel : channels) clip.curves.push_back({bone, channel, curve});
            // Applies to sets only. Curves from a model's extra text are checked against the
            // model's own bones in ControllerFor.
            if (bones_ && std::find(bones_->begin(), bones_->end(), bone) == bones_->end()) {
                check_.Fault(where, "bone \"" + bone + "\" is not among the set's \"bones\"");
            }
        }
    }

    void ReadClipEvents(const json& value, const std::string& entry, AnimationClip& clip) {
        if (!value.is_array()) {
            check_.Fault(entry, "expected a list of [time, name], found " + assets::Describe(value));
            return;
        }
        for (size_t i = 0; i < value.size(); ++i) {
            AnimationEvent event;
            if (ReadEvent(value[i], fmt::format("{}[{}]", entry, i), event)) clip.events.push_back(event);
        }
    }

    // [0.3, "Swing"] gives time 0.3 and function "Swing"; an optional third item becomes the
    // string parameter. On false the caller leaves the event out.
    bool ReadEvent(const json& mark, const std::string& entry, AnimationEvent& event) {
        if (!mark.is_array() || mark.size() < 2 || mark.size() > 3) {
            check_.Fault(entry,
                         "expected [time, name] or [time, name, text], found " + assets::Describe(mark));
            return false;
        }
        bool good = check_.Number(mark[0], entry, event.time);
        good = check_.Text(mark[1], entry, event.functionName) && good;
        if (mark.size() == 3) good = check_.Text(mark[2], entry, event.stringParameter) && good;
        return good;
    }

    void ReadStates(const json& value) {
        if (!check_.Object(value, "states", "an object of state name: {\"clip\", \"speed\"}")) return;
        for (const auto& [name, body] : value.items()) {
            const std::string entry = "states." + name;
            if (!check_.Object(body, entry)) continue;
            check_.OnlyKnown(body, entry, {"clip", "speed", "behaviours", "stride", "strideParameter"});
            // Starts from defaults, not from an existing state: an entry without "clip" plays the
            // clip of its own name at speed 1, even if it replaces a state that had other values.
            AnimatorState state{name, name, 1.0f, {}};
            if (body.contains("clip")) check_.Text(body["clip"], entry + ".clip", state.clip);
            if (body.contains("speed")) check_.Number(body["speed"], entry + ".speed", state.speed);
            if (body.contains("stride")) check_.Number(body["stride"], entry + ".stride", state.stride);
            if (body.contains("strideParameter"))
                check_.Text(body["strideParameter"], entry + ".strideParameter", state.strideParameter);
            if (body.contains("behaviours")) {
                const json& list = body["behaviours"];
                if (!list.is_array()) {
                    check_.Fault(entry + ".behaviours",
                                 "expected a list of names, found " + assets::Describe(list));
                } else {
                    for (size_t i = 0; i < list.size(); ++i) {
                        std::string behaviour;
                        if (check_.Text(list[i], fmt::format("{}.behaviours[{}]", entry, i), behaviour)) {
                            state.behaviours.push_back(behaviour);
                        }
                    }
                }
            }
            Replace(out_.states, state);
        }
    }

    void ReadTransitions(const json& value) {
        if (!value.is_array()) {
            check_.Fault("transitions", "expected a list, found " + assets::Describe(value));
            return;
        }
        // Collected apart first so that the whole batch can go in front in its written order.
        // Inserting them one by one at the front would reverse them.
        std::vector<AnimatorTransition> read;
        for (size_t i = 0; i < value.size(); ++i) {
            const std::string entry = fmt::format("transitions[{}]", i);
            const json& body = value[i];
            if (!check_.Object(body, entry)) continue;
            check_.OnlyKnown(body, entry, {"from", "to", "when", "exit", "blend", "self"});
            AnimatorTransition t;
            t.fixedDuration = true;
            if (body.contains("from")) check_.Text(body["from"], entry + ".from", t.from);
            if (!body.contains("to")) {
                check_.Fault(entry, "needs \"to\"");
            } else {
                check_.Text(body["to"], entry + ".to", t.to);
            }
            if (body.contains("exit")) {
                // The exit time counts only if the value was really a number.
                t.hasExitTime = check_.Number(body["exit"], entry + ".exit", t.exitTime);
            }
            if (body.contains("blend")) check_.Number(body["blend"], entry + ".blend", t.duration);
            if (body.contains("self")) check_.Flag(body["self"], entry + ".self", t.canTransitionToSelf);
            if (body.contains("when")) {
                const json& when = body["when"];
                if (!when.is_array()) {
                    check_.Fault(entry + ".when",
                                 "expected a list of conditions, found " + assets::Describe(when));
                } else {
                    for (size_t c = 0; c < when.size(); ++c) {
                        AnimatorCondition condition;
                        if (ReadCondition(when[c], fmt::format("{}.when[{}]", entry, c), condition)) {
                            t.conditions.push_back(condition);
                        }
                    }
                }
            }
            read.push_back(std::move(t));
        }
        // A set's [A, B] followed by a model's [X, Y] gives [X, Y, A, B], which puts the model's
        // transitions ahead of the set's.
        out_.transitions.insert(out_.transitions.begin(), read.begin(), read.end());
    }

    // Reads one condition string. "Speed > 0.5" splits at index 6 into parameter "Speed" and
    // threshold 0.5, "Death" becomes If, and "!Death" becomes IfNot.
    bool ReadCondition(const json& value, const std::string& entry, AnimatorCondition& out) {
        std::string text;
        if (!check_.Text(value, entry, text)) return false;
        for (const auto& row : kComparisons) {
            const size_t at = text.find(row.symbol);
            if (at == std::string::npos) continue;
            out.mode = row.mode;
            out.parameter = Trimmed(std::string_view(text).substr(0, at));
            const std::string number = Trimmed(std::string_view(text).substr(at + row.symbol.size()));
            try {
                size_t used = 0;
                out.threshold = std::stof(number, &used);
                // std::stof stops quietly at the first character it cannot use: "0.5x" uses 3 of 4
                // characters. Throwing here sends that down the same path as text with no number
                // or one out of range. "Speed >= 2" also ends there, as its number reads "= 2".
                if (used != number.size()) throw std::invalid_argument(number);
            } catch (const std::exception&) {
                check_.Fault(entry, "\"" + number + "\" is not a number");
                return false;
            }
            return !out.parameter.empty();
        }
        const std::string name = Trimmed(text);
        if (name.starts_with('!')) {
            out.mode = AnimatorConditionMode::IfNot;
            out.parameter = Trimmed(std::string_view(name).substr(1));
        } else {
            out.mode = AnimatorConditionMode::If;
            out.parameter = name;
        }
        // Catches blank text and a lone "!".
        if (out.parameter.empty()) {
            check_.Fault(entry, "names no parameter");
            return false;
        }
        return true;
    }

    // Overwrites the item of the same name in place, so the others keep their positions, or
    // appends when there is none. T needs a `name` member.
    template <class T>
    static void Replace(std::vector<T>& list, T item) {
        for (T& present : list) {
            if (present.name == item.name) {
                present = std::move(item);
                return;
            }
        }
        list.push_back(std::move(item));
    }

    JsonChecker& check_;
    AnimatorController& out_;
    std::vector<std::string>* bones_;
};

}  // namespace

// On false the controller may already hold part of the text, so callers must discard it; both
// callers here do.
bool ReadMotionText(std::string_view text, std::string_view source, AnimatorController& controller,
                    std::vector<std::string>* bones) {
    json document;
    if (!assets::ParseJsonText(text, source, document)) return false;
    JsonChecker check(source);
    if (!check.Object(document, "")) return false;
    // The bone pointer doubles as the switch between a whole set and a model's extra text.
    MotionReader(check, controller, bones).Read(document, bones != nullptr);
    return check.Faults() == 0;
}

MotionSet::MotionSet(AnimatorController controller, std::vector<std::string> bones)
    : base_(std::move(controller)), bones_(std::move(bones)) {}

// Merges in a fixed order: copy the set, read the model's extra text, add event marks, check
// bones, set the default state, run Problems(). Faults in the extra text end it at once; later
// ones are gathered so that they are logged together.
std::shared_ptr<const AnimatorController> MotionSet::ControllerFor(const ModelDescription& model,
                                                                   std::string_view source) const {
    // A copy, because the set is shared by a family of models and one model's changes must not
    // reach the others.
    auto controller = std::make_shared<AnimatorController>(base_);
    controller->name = model.name;
    if (!ReadMotionText(model.motionExtra, source, *controller, nullptr)) return nullptr;
    bool good = true;
    // Marks follow the extra text so that they can land on clips the model adds. Placed earlier,
    // they would also be lost whenever the model replaces the clip they were put on.
    for (const ModelEventMark& mark : model.events) {
        auto clip = std::find_if(controller->clips.begin(), controller->clips.end(),
                                 [&](const AnimationClip& c) { return c.name == mark.clip; });
        if (clip == controller->clips.end()) {
            log::Error("{}: events.{}: the motion has no clip \"{}\"", source, mark.clip, mark.clip);
            good = false;
            continue;
        }
        clip->events.push_back({mark.time, mark.functionName, mark.stringParameter});
    }
    // Covers the set's clips as well as the model's own, so a model has to have the bones that any
    // clip of its set moves. The break limits this to one message per clip.
    for (const AnimationClip& clip : controller->clips) {
        for (const BoneCurve& curve : clip.curves) {
            if (model.FindBone(curve.bone) >= 0) continue;
            log::Error("{}: clip \"{}\" moves bone \"{}\", which the model lacks (add it to \"bones\")",
                       source, clip.name, curve.bone);
            good = false;
            break;
        }
    }
    // Overrides a "default" from the set or from the extra text. It precedes Problems() so that
    // the check sees the final choice.
    if (!model.defaultState.empty()) controller->defaultState = model.defaultState;
    for (const std::string& problem : controller->Problems()) {
        log::Error("{}: {}", source, problem);
        good = false;
    }
    return good ? controller : nullptr;
}

// Passing a bone list makes ReadMotionText treat the file as a whole set. Problems() runs only
// once the text has read without faults.
std::unique_ptr<MotionSet> MotionSet::ReadResource(const ResourceFile& file, Resources&) {
    AnimatorController controller;
    controller.name = file.path;
    std::vector<std::string> bones;
    if (!ReadMotionText(file.text, file.name, controller, &bones)) return nullptr;
    bool good = true;
    for (const std::string& problem : controller.Problems()) {
        log::Error("{}: {}", file.name, problem);
        good = false;
    }
    if (!good) return nullptr;
    return std::make_unique<MotionSet>(std::move(controller), std::move(bones));
}

}  // namespace engine
