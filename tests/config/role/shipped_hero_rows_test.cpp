// The shipped heroes, talents and relic sets have what the hero and gear page and the talent
// page show of them: the pictures their rows name, the passive that the hero sheet shows, and
// relic sets whole in every kind and quality.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <utility>

#include "config/content_art.h"
#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_group_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/role/ref_role_list.h"
#include "config/role/ref_talent_effect_list.h"
#include "engine/core/text.h"
#include "support/game_world.h"

namespace {

// The switch to the shipped content comes first because each Init reads its table at once.
void LoadShipped(test::GameWorld& game) {
    game.UseShippedContent();
    game::RefPassiveList::Instance().Init();
    game::RefEquipList::Instance().Init();
    game::RefRelicGroupList::Instance().Init();
    game::RefRelicList::Instance().Init();
    game::RefRoleList::Instance().Init();
    game::RefTalentEffectList::Instance().Init();
}

// Comparing this text with an empty one makes a failing test print all faults together, one to a
// line. The set drops repeats and keeps them sorted.
std::string Lines(const std::set<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
}

}  // namespace

// Faults are collected over all heroes and compared once at the end, so one run shows every
// picture that is lacking.
TEST(ShippedHeroRows, ShowTheirPicturesShardsAndFirstPassive) {
    test::GameWorld game;
    LoadShipped(game);
    game::RefRoleList& heroes = game::RefRoleList::Instance();
    // Without this, an empty table would pass, as the loop below would have nothing to find.
    ASSERT_GE(heroes.Rows().size(), 5u);
    std::set<std::string> faults;
    for (const game::RoleData& hero : heroes.Rows()) {
        // The carousel shows the icon; the unlock and improve buttons the icon's shard.
        for (const std::string& icon : {hero.Icon, hero.Icon + "_fragment"}) {
            if (!game::ContentArt::IconExists(icon))
                faults.insert(fmt::format("hero {}: no sprite or model \"{}\"", hero.Id, icon));
        }
        // A hero whose shard has no item row is passed over here; the row checks of RefRoleList
        // report that case.
        const game::EquipData* shard = game::RefEquipList::Instance().Get(hero.FragmentID);
        if (shard && !game::ContentArt::IconExists(shard->IconName))
            faults.insert(fmt::format("hero {}: shard {} has no picture", hero.Id, hero.FragmentID));
        // The sheet shows the first passive from its passive row, and nothing without one.
        const std::string first(engine::Split(hero.PassiveSkill_IDs, '|').front());
        // Passives are looked up by text, so the entry is used as split: 100001|100002 gives
        // 100001.
        const game::PassiveData* passive = game::RefPassiveList::Instance().Get(first);
        // A missing row is reported once, and the else keeps its null pointer from being read for
        // the icon. The icon itself must be a sprite, while heroes and shards may also show a
        // model.
        if (!passive) {
            faults.insert(fmt::format("hero {}: first passive {} has no passive row", hero.Id, first));
        } else if (!game::ContentArt::SpriteExists(passive->Icon_Id)) {
            faults.insert(fmt::format("hero {}: passive {} has no icon", hero.Id, first));
        }
    }
    EXPECT_EQ(Lines(faults), "");
}

TEST(ShippedTalentRows, AreAllFifteenKindsWithTheirIcons) {
    test::GameWorld game;
    LoadShipped(game);
    std::set<int> kinds;
    std::set<std::string> faults;
    for (const game::TalentEffectData& talent : game::RefTalentEffectList::Instance().Rows()) {
        // The set counts different ids, so a repeated talent cannot make up for a missing one. The
        // range of the ids is not tested here; the row checks hold them to 1 to 15, and only with
        // that do 15 different ids mean every kind.
        kinds.insert(talent.ID);
        if (!game::ContentArt::IconExists(talent.Icon))
            faults.insert(fmt::format("talent {}: no sprite or model \"{}\"", talent.ID, talent.Icon));
        // An unlock level of 0 hides a talent, which no shipped one should be.
        if (talent.UnlockLv <= 0) faults.insert(fmt::format("talent {} is hidden", talent.ID));
    }
    EXPECT_EQ(kinds.size(), 15u);
    EXPECT_EQ(Lines(faults), "");
}

TEST(ShippedRelicSets, HoldEveryKindInEveryQualityWithOnePicturePerKind) {
    test::GameWorld game;
    LoadShipped(game);
    const game::RowList<game::RelicGroupData>& sets = game::RefRelicGroupList::Instance().Rows();
    ASSERT_GE(sets.size(), 5u);
    std::set<std::string> faults;
    for (const game::RelicGroupData& set : sets) {
        if (!game::ContentArt::IconExists(set.Icon)) faults.insert(fmt::format("set {}: no picture", set.Id));
        if (set.PassiveId1 == 0 || set.PassiveId2 == 0)
            faults.insert(fmt::format("set {}: a bonus without a passive", set.Id));
        // Both sets start empty for each relic set. A full one holds 4 kinds times 5 qualities, so
        // 20 pairs.
        std::set<std::pair<int, int>> held;  // (kind, quality)
        std::set<std::pair<int, std::string>> icons;
        for (const game::RelicData& relic : game::RefRelicList::Instance().Rows()) {
            if (relic.GroupID != set.Id) continue;
            held.insert({static_cast<int>(relic.Type), relic.Quality});
            // Kind and picture are stored together, so two kinds that share a picture still count
            // as two. A kind with two pictures adds a fifth pair, which the count below reports.
            icons.insert({static_cast<int>(relic.Type), relic.Icon});
        }
        for (int kind = 1; kind <= 4; ++kind) {
            for (int quality = 0; quality <= 4; ++quality) {
                // This also backs the picture count: three kinds with four pictures between them
                // would pass that count, but the missing kind is reported here.
                if (!held.contains({kind, quality}))
                    faults.insert(
                        fmt::format("set {}: no relic of kind {} and quality {}", set.Id, kind, quality));
            }
        }
        // One picture per kind across the qualities, so a merge keeps the relic's look.
        if (icons.size() != 4)
            faults.insert(fmt::format("set {}: {} pictures for 4 kinds", set.Id, icons.size()));
    }
    EXPECT_EQ(Lines(faults), "");
}
