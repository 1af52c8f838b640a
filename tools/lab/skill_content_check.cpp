/*
 * Opens the first level in a world with a temporary save, spawns each monster row in turn and
 * writes out the cast trees that the row names. Writing a tree fills a `CastContent` with names,
 * which are then looked up in the resource set and in the caster's animator controller. The ids
 * that monsters cast are remembered, so the hero has to come last: it takes the trees that are
 * left over. Faults in content are gathered and the check goes on, while a failed setup adds one
 * line and ends it.
 */
#include "skill_content_check.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <map>

#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_list.h"
#include "content/passives/passive_def.h"
#include "content/passives/passives.h"
#include "content/skills/active_skills.h"
#include "content/skills/skill_def.h"
#include "engine/anim/animator.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "fight.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/model/animator_listener.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/cast_content.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "foundation/core/prefs.h"
#include "log_capture.h"
#include "profile/save/keys_profile.h"
#include "profile/save/keys_progress.h"
#include "temporary_folder.h"

namespace lab {
namespace {

constexpr int kFirstLevel = 1;
constexpr int kPastTutorialStep = 5;
// Names are appended straight to these prefixes, so the closing slash has to stay: the sound "1"
// is looked up as "Audio/1".
constexpr std::string_view kEffectFolder = "KQ_Skill/NewEffect/";
constexpr std::string_view kSoundFolder = "Audio/";
// Skill ids longer than this are active skills; passives have six digits.
constexpr size_t kPassiveIdLength = 6;

/// A cast tree of either kind of definition, with the record it reads.
struct Tree {
    // Points into the definition and does not own the tree, so the definition must outlive this
    // record.
    const std::function<void(game::CastBuilder&)>* build = nullptr;
    std::string id;
};

std::map<std::string, Tree> AllTrees() {
    std::map<std::string, Tree> trees;
    for (const game::content::SkillDef* def : game::content::ActiveSkills())
        trees[def->id] = {&def->tree, def->id};
    // A passive without a tree is left out, since calling an empty function would throw in
    // CheckTree. Passives are written after the active skills, so on an equal id the passive's
    // tree would be the one kept.
    for (const game::content::PassiveDef* def : game::content::Passives()) {
        if (def->tree) trees[def->id] = {&def->tree, def->id};
    }
    return trees;
}

bool Sends(const engine::AnimationClip& clip, std::string_view name) {
    for (const engine::AnimationEvent& event : clip.events) {
        // An emitter event carries its name in the string parameter; for other events the function
        // name is the name. An emitter with the parameter "Hit" therefore matches "Hit", not its
        // own function name.
        const bool emitted = event.functionName == game::AnimatorListener::Func_OnEventEmitter;
        if ((emitted ? event.stringParameter : event.functionName) == name) return true;
    }
    return false;
}

bool AnyClipSends(const engine::AnimatorController& controller, std::string_view name) {
    // Looks through every clip of the controller, even one that no state plays, so this is a
    // weaker test than PlayedClipSends.
    for (const engine::AnimationClip& clip : controller.clips) {
        if (Sends(clip, name)) return true;
    }
    return false;
}

/// Whether the clip of one of `states` sends `name`. A cast that plays a state of its own waits
/// for that state's clip: the event that another clip sends may never come while it waits.
bool PlayedClipSends(const engine::AnimatorController& controller,
                     const std::set<std::string, std::less<>>& states, std::string_view name) {
    for (const std::string& stateName : states) {
        const engine::AnimatorState* state = controller.FindState(stateName);
        // A missing state or clip counts as not sending. CheckTree reports the missing state by
        // itself.
        const engine::AnimationClip* clip = state ? controller.FindClip(state->clip) : nullptr;
        if (clip && Sends(*clip, name)) return true;
    }
    return false;
}

/// Writes the tree of `id` for `caster` and reports what the content lacks of it.
void CheckTree(const Tree& tree, game::CharacterBaseCtrl& caster, const std::string& casterName,
               const std::set<std::string>& resources, std::vector<std::string>& faults) {
    const std::shared_ptr<game::RuneSkillData> record =
        game::SkillTrigger::ParseSkillTxt::Instance().GetRuneSkillData(tree.id);
    if (!record) {
        faults.push_back(fmt::format("{}: skill {} has a definition but no record", casterName, tree.id));
        return;
    }
    // The effects of the record's two buff lists are gathered along with those of the tree, so an
    // effect that only the table names is looked up too.
    game::CastContent content;
    content.Effects(record->StartBuffList());
    content.Effects(record->BuffList());
    {
        // The inner block ends the builder's life before the names in `content` are read.
        game::CastBuilder cast(caster, *record, &content);
        (*tree.build)(cast);
    }
    for (const std::string& effect : content.effects) {
        if (!resources.contains(std::string(kEffectFolder) + effect))
            faults.push_back(fmt::format("{}: skill {} shows the effect \"{}\", which {}{} lacks", casterName,
                                         tree.id, effect, kEffectFolder, effect));
    }
    for (const std::string& sound : content.sounds) {
        if (!resources.contains(std::string(kSoundFolder) + sound))
            faults.push_back(fmt::format("{}: skill {} plays the sound \"{}\", which {}{} lacks", casterName,
                                         tree.id, sound, kSoundFolder, sound));
    }
    const engine::Animator* animator = caster.Animator();
    const engine::AnimatorController* controller = animator ? animator->Controller() : nullptr;
    // Without a controller, only a tree that names a state or an event is at fault; one with
    // effects and sounds alone passes. The return is needed because the lookups below dereference
    // the controller.
    if (!controller) {
        if (!content.states.empty() || !content.events.empty())
            faults.push_back(fmt::format("{}: skill {} waits for its model's animator, which is missing",
                                         casterName, tree.id));
        return;
    }
    for (const std::string& state : content.states) {
        if (!controller->FindState(state))
            faults.push_back(
                fmt::format("{}: skill {} plays the state \"{}\", which the model's animator {} lacks",
                            casterName, tree.id, state, controller->name));
    }
    for (const std::string& event : content.events) {
        // The wider question comes first, so an event gets one fault at most. If the cast plays
        // "Attack" and waits for "Hit", but only the clip of "Idle" sends "Hit", the first test
        // passes and the second reports it.
        if (!AnyClipSends(*controller, event))
            faults.push_back(
                fmt::format("{}: skill {} waits for the clip event \"{}\", which no clip of {} sends",
                            casterName, tree.id, event, controller->name));
        // A cast that plays no state of its own hears whatever its caster happens to play.
        else if (!content.states.empty() && !PlayedClipSends(*controller, content.states, event))
            faults.push_back(fmt::format(
                "{}: skill {} waits for the clip event \"{}\", which no state that it plays ({}) sends in {}",
                casterName, tree.id, event, fmt::join(content.states, ", "), controller->name));
    }
}

}  // namespace

void CheckSkillContent(const std::filesystem::path& dataDir, const std::set<std::string>& resources,
                       std::vector<std::string>& faults) {
    // The order of these locals matters: they are destroyed in reverse, so the stage and the world
    // go before the store, and the store before the folder that holds its file.
    TemporaryFolder temporary("lab-check");
    if (temporary.Path().empty()) {
        faults.emplace_back("skills: cannot make a folder for the save");
        return;
    }
    engine::StoreOpenResult opened =
        engine::PreferenceStore::Open({.path = (temporary.Path() / "save.db").string()});
    if (!opened.store) {
        faults.push_back("skills: " + opened.notice.message);
        return;
    }
    engine::World world;
    // Attached before the world is prepared, so that preferences read during the preparation come
    // from the new save.
    game::PlayerPrefs::Attach(*opened.store);
    PrepareFightWorld(world, dataDir.string());
    // As `lab fight` plays: a mode without a level flow of its own, past the tutorial.
    game::GameDataManager::HandGuideLevel.Set(kPastTutorialStep);
    game::GameDataManager::RoomType.Set(game::RoomType::NONE);
    const game::LevelData* level = game::RefLevelList::Instance().Get(kFirstLevel);
    FightStage stage;
    std::string error;
    // The row is tested first, so a null level is never dereferenced; `error` is then still empty
    // and the message says "no row" instead.
    if (!level || !OpenFightStage(world, *level, stage, error)) {
        faults.push_back("skills: the first level does not open: " + (level ? error : "no row"));
        return;
    }

    const std::map<std::string, Tree> trees = AllTrees();
    std::set<std::string> castByMonsters;
    for (const game::MonsterData& row : game::RefMonsterList::Instance().Rows()) {
        engine::Ref<game::PlayerCtrl> monster = stage.room->CreateMonster(
            row, stage.spawnPoints.empty() ? engine::Vec3{} : stage.spawnPoints.front(), {0, -90, 0}, 0, true,
            game::MonsterGroupType::Normal);
        const std::string casterName = fmt::format("monster {} ({}, model {})", row.ID, row.Name, row.Model);
        // The skills of a row that does not spawn are not marked as cast by a monster. Unless
        // another monster casts them, they are checked on the hero below.
        if (!monster) {
            faults.push_back(casterName + ": does not spawn");
            continue;
        }
        // The model is put on in the step after the spawn.
        world.Step();
        // Pieces are trimmed, and an empty one or "0" stands for no skill: " 12345678 |0" leaves
        // just "12345678".
        for (std::string_view piece : engine::Split(row.Skills, '|')) {
            const std::string id(engine::Trim(piece));
            if (id.empty() || id == "0") continue;
            const auto found = trees.find(id);
            if (found == trees.end()) {
                // Only an id of more than six characters is reported when no tree is found. A
                // six-digit one is passed over, because AllTrees drops passives that have no tree.
                if (id.size() > kPassiveIdLength)
                    faults.push_back(
                        fmt::format("{}: names the skill {}, which has no definition", casterName, id));
                continue;
            }
            // A skill that several monsters share is checked again on each, since each model has
            // its own states and clips; the set only keeps it from the hero.
            castByMonsters.insert(id);
            CheckTree(found->second, *monster, casterName, resources, faults);
        }
        // The step after the destruction gives the world a turn to clear this monster away before
        // the next row spawns.
        engine::Destroy(monster->GameObject(), 0.0f);
        world.Step();
    }
    // What no monster casts is the hero's: weapon shots, granted skills, its passives.
    const std::string heroName = fmt::format("the hero ({})", stage.hero->GameObject().Name());
    for (const auto& [id, tree] : trees) {
        if (!castByMonsters.contains(id)) CheckTree(tree, *stage.hero, heroName, resources, faults);
    }
}

}  // namespace lab
