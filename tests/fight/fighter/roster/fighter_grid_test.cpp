// The registry's grid of fighters against the walk over every fighter that it stands in for: a
// crowd that moves, is moved across the field, changes sides in place and loses fighters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/support/arena.h"

namespace game {
namespace {

constexpr int kCrowd = 60;

using Records = std::vector<PlayerPrivateDataPtr>;

// Those of `records` whose fighters stand within `range` of `centre` on the ground plane.
Records Within(const Records& records, engine::Vec3 centre, float range) {
    Records kept;
    for (const PlayerPrivateDataPtr& record : records) {
        CharacterBaseCtrl* ctrl = record->BaseCtrl.TryGet();
        if (ctrl && SkillTools::XZSqrMagnitude(centre, ctrl->SelfTrans().Position()) <= range * range)
            kept.push_back(record);
    }
    return kept;
}

struct Crowd {
    test::Arena arena;
    PlayerCtrl* hero = nullptr;
    std::vector<engine::Ref<PlayerCtrl>> monsters;

    Crowd() {
        hero = &arena.SpawnHero({0, 0, 0});
        arena.LookFromAbove(40.0f);
        for (int i = 0; i < kCrowd; ++i) {
            // A spiral, so that cells hold several fighters and some stand on their edges.
            const float angle = 0.7f * static_cast<float>(i);
            const float distance = 2.0f + 0.4f * static_cast<float>(i);
            monsters.push_back(
                arena.SpawnMonster(1, {distance * std::sin(angle), 0, distance * std::cos(angle)}));
        }
    }

    // The grid's answer and the walk's agree for every side, caster, centre and range tried;
    // at least one of them is narrowed, so the grid was asked.
    void ExpectAgreement(const std::string& when) {
        RoomDataManager& room = arena.Room();
        const SkillTargetEnum sides[] = {SkillTargetEnum::Enemy, SkillTargetEnum::Teammate,
                                         SkillTargetEnum::SeldAndTeammate, SkillTargetEnum::Self};
        const float ranges[] = {0.0f, 1.5f, 4.0f, 7.3f, 12.0f};
        bool narrowed = false;
        std::vector<CharacterBaseCtrl*> casters{hero};
        for (size_t i = 0; i < monsters.size(); i += 7)
            if (monsters[i]) casters.push_back(monsters[i].TryGet());
        for (CharacterBaseCtrl* caster : casters) {
            for (SkillTargetEnum side : sides) {
                const Records all =
                    room.GetPlayersBySkillTarget(caster->SideID(), caster->OwnerID(), side, true);
                for (int c = 0; c < 9; ++c) {
                    // Centres on a fighter, on cell corners and between them.
                    const engine::Vec3 centre = c == 0
                                                    ? caster->SelfTrans().Position()
                                                    : engine::Vec3{4.0f * static_cast<float>(c % 3 - 1) +
                                                                       0.5f * static_cast<float>(c),
                                                                   0, -4.0f * static_cast<float>(c / 3 - 1)};
                    for (float range : ranges) {
                        const Records near = room.GetPlayersBySkillTarget(caster->SideID(), caster->OwnerID(),
                                                                          side, true, centre, range);
                        narrowed = narrowed || near.size() < all.size();
                        EXPECT_EQ(Within(near, centre, range), Within(all, centre, range))
                            << when << ": caster " << caster->OwnerID() << ", side " << static_cast<int>(side)
                            << ", centre " << centre.x << " " << centre.z << ", range " << range;
                    }
                }
            }
        }
        EXPECT_TRUE(narrowed) << when;
    }
};

TEST(FighterGrid, SearchesFindWhatTheWalkOverEveryFighterFinds) {
    Crowd crowd;
    crowd.ExpectAgreement("as spawned");

    // Small steps of all of them, and a step of the world.
    for (size_t i = 0; i < crowd.monsters.size(); ++i) {
        if (PlayerCtrl* monster = crowd.monsters[i].TryGet())
            monster->Transform().Translate(
                {0.3f * static_cast<float>(i % 5), 0, -0.2f * static_cast<float>(i % 3)}, true);
    }
    crowd.arena.Step(0.2f);
    crowd.ExpectAgreement("after small moves");

    // Put across the field, and turned to the hero's side in place, as a charm does.
    for (size_t i = 0; i < crowd.monsters.size(); i += 3) {
        PlayerCtrl* monster = crowd.monsters[i].TryGet();
        if (!monster) continue;
        const engine::Vec3 at = monster->Transform().Position();
        monster->Transform().SetPosition({-at.x + 9.0f, at.y, at.z - 11.0f});
        if (i % 2 == 0) monster->ppData->TeamID = crowd.hero->SideID();
    }
    crowd.ExpectAgreement("after being moved and turned");

    // The dead stay out of both, and those taken out of the registry too.
    for (size_t i = 1; i < crowd.monsters.size(); i += 5) {
        PlayerCtrl* monster = crowd.monsters[i].TryGet();
        if (!monster) continue;
        if (i % 2 == 0) crowd.arena.Room().RemoveGamePlayer(*monster);
        engine::Destroy(monster->GameObject());
    }
    crowd.arena.Step(0.1f);
    crowd.ExpectAgreement("after deaths");
}

// The searches themselves, which now ask the grid: the nearest enemy and every enemy in a range,
// against the same rules applied to the whole list.
TEST(FighterGrid, TargetSearchesKeepTheirResultsInACrowd) {
    Crowd crowd;
    crowd.arena.Step(0.5f);
    for (size_t i = 0; i < crowd.monsters.size(); i += 4) {
        if (PlayerCtrl* monster = crowd.monsters[i].TryGet()) monster->ppData->TeamID = crowd.hero->SideID();
    }
    RoomDataManager& room = crowd.arena.Room();
    PlayerCtrl& hero = *crowd.hero;
    const engine::Vec3 at = hero.SelfTrans().Position();
    for (float range : {2.0f, 5.0f, 9.0f}) {
        std::vector<CharacterBaseCtrl*> expected;
        for (const PlayerPrivateDataPtr& record :
             room.GetPlayersBySkillTarget(hero.SideID(), hero.OwnerID(), SkillTargetEnum::Enemy, true)) {
            CharacterBaseCtrl* f = record->BaseCtrl.TryGet();
            if (f && !f->HasDead &&
                SkillTools::XZSqrMagnitude(at, f->SelfTrans().Position()) <= range * range)
                expected.push_back(f);
        }
        EXPECT_FALSE(expected.empty()) << range;
        EXPECT_EQ(SkillTools::GetSkillTargets(hero, at, SkillTargetEnum::Enemy, range, false), expected)
            << range;
    }
}

}  // namespace
}  // namespace game
