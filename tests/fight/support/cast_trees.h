#pragma once
/// Whole casts, written with the cast builder, for tests that run casts rather than one
/// trigger: a row per cast tree, each using one or more trigger families on real fighters.
///
///     const test::CastTree& tree = test::CastTrees()[0];
///     game::CastBuilder cast(caster, *test::CastTreeRecord());
///     tree.write(cast, {caster, target});
///     for (const auto& s : cast.FirstStep()) s->StartLogic(caster.OwnerID());
///
/// The effects are the shipped pooled templates ("Axe" carries a hit volume), so the casts
/// take and give back real pooled objects.
#include <memory>
#include <vector>

#include "fight/records/skill_target.h"
#include "fight/skill/cast_builder.h"

namespace game {
class CharacterBaseCtrl;
class RuneSkillData;
}  // namespace game

namespace test {

/// Who casts a tree: the hero at a monster, or a monster at the hero (only AI-driven
/// fighters accept the moves of dashes and leaps).
enum class CastBy { Hero, Monster };

/// The two fighters of a cast.
struct CastAim {
    game::CharacterBaseCtrl& caster;
    game::CharacterBaseCtrl& target;

    /// A fresh target record aimed at the target fighter and where it stands.
    game::SkillTargetPtr Aim() const;
};

struct CastTree {
    const char* name;
    CastBy by;
    /// Writes the tree's sub-skills on `cast`; those it opens with end up in its first step.
    void (*write)(game::CastBuilder& cast, const CastAim& aim);
    /// A name that the errors this tree logs for content not shipped yet carry (the hero's
    /// ghost model); such errors are allowed, not required. Null for none.
    const char* contentGap = nullptr;
};

/// Every tree: the first families, then those that joined later.
std::vector<CastTree> CastTrees();
/// The trees of the trigger families that joined later (orbits, chain links, healing orbs,
/// body motions, curve throws): each new family adds its rows here. The registered skills of
/// the content run through the same endings in its own tests.
std::vector<CastTree> JoiningCastTrees();

/// The record that the trees cast under (skill "20000013", aimed at enemies), registered
/// with the skill registry of the running world.
const game::RuneSkillData* CastTreeRecord();

}  // namespace test
