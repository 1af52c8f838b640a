/*
 * Gathers the skill definitions of all listed families into one list sorted by a fixed id order,
 * and offers that list for lookup and registration. The families are first indexed by id, then
 * read back in the registry's order, so the order inside a family does not matter. The list is
 * built once, on first use, and shared by every later call. Duplicate or unplaced ids are logged
 * and do not stop the build.
 */
#include "content/skills/active_skills.h"

#include <string>
#include <unordered_map>

#include "content/passives/passives.h"
#include "content/skills/skill_def.h"
#include "content/skills/skill_families.h"
#include "engine/core/log.h"
#include "fight/skill/registry/parse_skill_txt.h"

namespace game::content {

namespace {

// Adds the short number to the common base: 13 becomes "20000013".
std::string SkillId(int number) { return std::to_string(20000000 + number); }

/// The ids in the order that the registry fills: the basic attacks, 20000013 to 20000052 but
/// for 16, the knight laser's editions (fire, water, thunder, ice), 20000053 to 20000124
/// but for 63, and last the flash chain, the charge, the leap and the summon barrage.
std::vector<std::string> RegistryOrder() {
    std::vector<std::string> ids = {"10000001", "10000002", "10000003", "10000004"};
    for (int n = 13; n <= 52; ++n) {
        if (n != 16) ids.push_back(SkillId(n));
    }
    for (const char* laser : {"21000052", "23000052", "24000052", "22000052"}) ids.emplace_back(laser);
    for (int n = 53; n <= 124; ++n) {
        if (n != 63) ids.push_back(SkillId(n));
    }
    // Written in this order on purpose: 20000016 comes before 20000001, 20000002 and 20000003.
    for (int n : {16, 1, 2, 3}) ids.push_back(SkillId(n));
    return ids;
}

// A new family must be listed here, or its skills never reach the registry. Order matters only
// when two families share an id.
const std::vector<const SkillFamily*>& Families() {
    static const std::vector<const SkillFamily*> families = {
        &BasicAttacks(),           &HitFiredAttacks(),   &RingWeaponShots(), &GenericMonsterAttacks(),
        &HeroBladeSkills(),        &HeroFieldSkills(),   &ScreenStrikes(),   &ShotAttacks(),
        &OrcAndMageAttacks(),      &BurrowerAttacks(),   &GolemAttacks(),    &SwordmanAttacks(),
        &TeleportAttacks(),        &CrossManAttacks(),   &MageManAttacks(),  &KingManAttacks(),
        &GruntAndCritterAttacks(), &FireChargeAttacks(),
    };
    return families;
}

}  // namespace

const std::vector<const SkillDef*>& ActiveSkills() {
    static const std::vector<const SkillDef*> ordered = [] {
        std::unordered_map<std::string, const SkillDef*> byId;
        for (const SkillFamily* family : Families()) {
            for (const SkillDef* def : *family) {
                // `emplace` keeps the first definition of an id; a later one is logged and
                // dropped.
                if (!byId.emplace(def->id, def).second)
                    engine::log::Error("skill {} is defined twice", def->id);
            }
        }
        std::vector<const SkillDef*> list;
        for (const std::string& id : RegistryOrder()) {
            // An ordered id without a definition is skipped without a message.
            if (auto it = byId.find(id); it != byId.end()) list.push_back(it->second);
        }
        // The ordered ids are all distinct, so a shorter list means that some definition's id is
        // absent from the order. Such a skill is left out of the result.
        if (list.size() != byId.size())
            engine::log::Error("a skill definition has an id outside the registry's order");
        return list;
    }();
    return ordered;
}

// A linear scan over the shared list, which the first call builds.
const SkillDef* FindSkillDef(const std::string& id) {
    for (const SkillDef* def : ActiveSkills()) {
        if (def->id == id) return def;
    }
    return nullptr;
}

void RegisterActiveSkills() {
    for (const SkillDef* def : ActiveSkills()) RegisterSkill(*def);
}

// Passes the two functions themselves; passives come first, active skills second.
void ConnectSkillContent() {
    SkillTrigger::ParseSkillTxt::Instance().SetContent(RegisterPassives, RegisterActiveSkills);
}

}  // namespace game::content
